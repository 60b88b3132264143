/*
 * Opens SDL's video system, then a window, then an OpenGL ES 3 context, and releases them in the
 * reverse order. The constructor either ends with all three or cleans up and throws. The other
 * methods work on that window and context, so GL calls elsewhere need this object to exist first.
 */
#include "platform/gl/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/gl/FreedMemory.h"
#include "platform/gl/Pixels.h"

namespace platform {
namespace {

void StartVideo(GlWindow::Mode mode) {
    // The override priority puts this above a driver named in the environment.
    if (mode == GlWindow::Mode::Hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With "1" SDL leaves SIGINT and SIGTERM to the program; with "0" it turns them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == GlWindow::Mode::Hidden ? "1" : "0");
    // Trying Wayland where it cannot work would put that library's complaint beside ours.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    // Without a display SDL falls back on a driver that shows nothing, which is no use unless it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the SDL_VIDEODRIVER variable, so a driver chosen there or by the
    // hidden mode is accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Close is not reached when this function throws, so the video system is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int width, int height, Mode mode) {
    // Comes first, so that the settings already hold for what the video and graphics drivers
    // allocate.
    KeepFreedMemory();
    StartVideo(mode);
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Sizes are minimums, so 0 asks for no depth buffer in the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = mode == Mode::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (_context) return;
    // Copied before Close, whose SDL calls could replace the message.
    const std::string cause = SDL_GetError();
    // A constructor that throws gets no destructor call, so it has to clean up itself.
    Close();
    throw std::runtime_error("cannot open a window with OpenGL ES 3: " + cause);
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    // The context goes before its window. Either may be missing when the constructor failed half
    // way.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    // Measured in pixels, which can be more than the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

std::string GlWindow::GraphicsDeviceName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The window system wants the top row first, and colours that are not multiplied by alpha.
void GlWindow::SetIcon(const Pixels& icon) {
    std::vector<glm::u8vec4> rows;
    // Row 0 of the icon is its bottom row, so the loop runs downwards to put the top one first.
    for (int y = icon.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < icon.size.x; ++x) {
            const glm::uvec4 pixel = icon.At(x, y);
            // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. For alpha 0 the divisor
            // is 1, which avoids a division by zero.
            rows.emplace_back(glm::uvec3(pixel) * 255U / glm::max(pixel.a, 1U), pixel.a);
        }
    }
    // The surface uses the memory of rows without copying it, so rows must live until the surface
    // is freed. SDL keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::SetVSync(int count) {
    // Remembers the last count, so asking for the same one in each frame makes no SDL call.
    if (std::exchange(_vSync, count) != count) SDL_GL_SetSwapInterval(count);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace platform
