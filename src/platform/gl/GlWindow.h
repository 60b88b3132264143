#pragma once

#include <string>

#include "engine/base/Math.h"

struct SDL_Window;

namespace platform {

struct Pixels;

// A window with a current OpenGL ES 3 context. Whatever holds GL objects must be destroyed before it.
class GlWindow {
public:
    enum class Mode { Visible, Hidden };  // a hidden one needs no display

    // Throws std::runtime_error with one line that names the cause.
    GlWindow(const std::string& title, int width, int height, Mode mode);
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Sdl() const { return _window; }
    glm::ivec2 PixelSize() const;
    std::string GraphicsDeviceName() const;
    void SetIcon(const Pixels& icon);
    void SetVSync(int count);  // cheap when nothing changes
    void Swap();

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _vSync = -1;
};

}  // namespace platform
