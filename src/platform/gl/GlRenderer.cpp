/*
 * Draws a frame in a fixed order: finished drawings are uploaded, queued pictures get a limited
 * time, cameras fill their target textures, and the scene is drawn and copied to the window with
 * the interface over it. One Studio does the 3D work for pictures, targets and scene, and shares a
 * TextureCache with the InterfacePainter. Painting the interface queues pictures, which therefore
 * show in later frames; SavePng instead repeats the painting until nothing is outstanding.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/base/Strings.h"
#include "engine/device/Display.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Running.h"
#include "platform/gl/FreedMemory.h"
#include "platform/gl/InterfacePainter.h"
#include "platform/gl/Studio.h"

namespace platform {
namespace {

constexpr engine::Color Margin = engine::Rgb(0x4a2545);
constexpr std::chrono::milliseconds PictureTime(8);  // after which no further picture is begun in a frame
constexpr std::chrono::milliseconds MergeTime(5);    // after which no further surface texture is merged in a frame
constexpr float PictureShare = 0.5f;                 // of the pixels that a frame may redraw, for a picture
constexpr double ReturnSeconds = 10;                 // between handing what the caches let go back to the system

// A software driver cannot redraw a whole close-up in a sixtieth of a second. It gets two frames for a change of that
// size, so that the interface keeps its pace and the edges stay smooth.
std::optional<float> PixelsPerFrame() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool inSoftware = name && (engine::Contains(name, "llvmpipe") || engine::Contains(name, "softpipe"));
    // An empty result means that a frame may redraw any number of pixels.
    return inSoftware ? std::optional(220'000.0f) : std::nullopt;
}

}  // namespace

// The order of the fields matters: studio and interface are constructed from textures, and
// picturePixels from pixelsPerFrame, so each must stay below what it is made from.
struct GlRenderer::Parts {
    void DrawTargets(SurfaceTextures::Deadline mergeUntil);
    bool DrawPicture(float mostPixels, SurfaceTextures::Deadline mergeUntil = {});
    void DrawScene(engine::World& world, const Viewport& viewport, std::optional<float> mostPixels,
                   SurfaceTextures::Deadline mergeUntil);
    void DrawScreen(engine::World& world, unsigned framebuffer, const Viewport& viewport);
    void EndFrame(double now);

    TextureCache textures;
    Studio studio{textures};
    InterfacePainter interface { textures };
    std::optional<GlImage> scene;
    ChangedArea changes;
    std::optional<float> pixelsPerFrame = PixelsPerFrame();
    // A limit of 220,000 pixels leaves 110,000 for a picture; without a limit a picture may take
    // as many as it needs.
    float picturePixels = pixelsPerFrame ? *pixelsPerFrame * PictureShare : std::numeric_limits<float>::infinity();
    double returnedAt = 0;
};

void GlRenderer::Parts::DrawTargets(SurfaceTextures::Deadline mergeUntil) {
    for (const engine::Camera* camera : engine::Running<engine::Camera>::All()) {
        if (const auto& texture = camera->TargetTexture()) {
            TextureCache::Target& target = textures.TargetOf(texture);
            // The empty argument sets no pixel limit for a target; only the merging of textures
            // has a deadline.
            studio.Update(Shot::OfWorld(camera->GetViewpoint()), target.image, target.changes, {}, mergeUntil);
        }
    }
}

// True when a picture was finished.
bool GlRenderer::Parts::DrawPicture(float mostPixels, SurfaceTextures::Deadline mergeUntil) {
    // One picture is in work at a time. An unfinished one stays with the studio and is continued
    // by the next call before another is taken from the queue.
    if (!studio.HasPicture()) {
        const auto job = textures.TakeQueuedPicture();
        if (!job) return false;
        studio.Begin(job->picture, job->image);
    }
    if (!studio.Continue(mostPixels, mergeUntil)) return false;
    // Reported only after Continue has finished the picture, which may be several frames after it
    // was taken.
    textures.PictureDone();
    return true;
}

void GlRenderer::Parts::DrawScene(engine::World& world, const Viewport& viewport, std::optional<float> mostPixels,
                                  SurfaceTextures::Deadline mergeUntil) {
    const engine::Camera* camera = engine::Camera::OnScreen();
    const float scale = std::clamp(world.GetDevice().display.resolutionScale, 0.1f, 1.0f);
    // A viewport of 1280 by 720 at scale 0.5 gives a scene of 640 by 360. At least one pixel is
    // kept each way, so that a tiny viewport still gives a valid texture.
    const glm::ivec2 size = glm::max(glm::ivec2(engine::Vec2(viewport.width, viewport.height) * scale), 1);
    // Finish is called with or without a pixel limit, and before the scene image can be replaced
    // below. When it returns true under a limit, this frame begins no new update and shows the
    // scene as it stands; without a limit, as for SavePng, the present state is drawn as well.
    if (studio.Finish() && mostPixels) return;
    if (!scene || scene->Size() != size) {
        scene.emplace(size);
        // There is no frame before to show meanwhile.
        mostPixels.reset();
        mergeUntil.reset();
    }
    // Without a camera on screen, an empty shot in the margin colour takes the place of the world.
    studio.Update(camera ? Shot::OfWorld(camera->GetViewpoint()) : Shot{.background = Margin}, *scene, changes,
                  mostPixels, mergeUntil);
}

void GlRenderer::Parts::DrawScreen(engine::World& world, unsigned framebuffer, const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(Margin.r, Margin.g, Margin.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // DrawScene must have run before, since scene is empty until then. The copy leaves the target
    // bound for drawing, so the interface lands on top of the scene.
    scene->CopyTo(framebuffer, viewport);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    interface.Paint(world, viewport);
}

void GlRenderer::Parts::EndFrame(double now) {
    textures.EndFrame(now);
    studio.EndFrame(now);
    // Trimming comes after the caches have let go of old entries, and at most once in ten seconds
    // of the caller's clock.
    if (now - returnedAt < ReturnSeconds) return;
    ReturnFreedMemory();
    returnedAt = now;
}

GlRenderer::GlRenderer() : _parts(std::make_unique<Parts>()) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(engine::World& world, const Viewport& viewport) {
    const auto deadline = std::chrono::steady_clock::now() + PictureTime;
    _parts->textures.UploadDrawings();
    // The time is checked before each picture, so one that has begun may run past the deadline.
    // glFinish waits for the drawing itself; without it the clock would measure only the queueing
    // of commands.
    while (std::chrono::steady_clock::now() < deadline && _parts->DrawPicture(_parts->picturePixels, deadline))
        glFinish();
    // Counted from here, so merging keeps its 5 ms even when the pictures have used up theirs.
    // Targets and scene share this deadline.
    const auto mergeUntil = std::chrono::steady_clock::now() + MergeTime;
    _parts->DrawTargets(mergeUntil);
    _parts->DrawScene(world, viewport, _parts->pixelsPerFrame, mergeUntil);
    _parts->DrawScreen(world, 0, viewport);
    _parts->EndFrame(world.Time().unscaled);
}

void GlRenderer::DrawTargets(engine::World& /*world*/) {
    _parts->DrawTargets(std::chrono::steady_clock::now() + MergeTime);
}

void GlRenderer::SavePng(engine::World& world, const std::string& path) {
    GlImage frame(glm::max(glm::ivec2(world.ScreenSize()), 1));
    // An empty deadline lets all merging run to its end, as the saved picture cannot wait for
    // later frames.
    _parts->DrawTargets({});
    const Viewport viewport{0, 0, frame.Size().x, frame.Size().y};
    _parts->DrawScene(world, viewport, std::nullopt, {});
    // Drawing the interface is what asks for its pictures.
    for (bool complete = false; !complete;) {
        _parts->DrawScreen(world, frame.Framebuffer(), viewport);
        // The loop ends after a pass in which UploadDrawings returned false and no picture was
        // finished. If the first pass queues three pictures, they are drawn after it, and a second
        // pass paints the interface with them.
        complete = !_parts->textures.UploadDrawings(true);
        while (_parts->DrawPicture(std::numeric_limits<float>::infinity())) complete = false;
    }
    _parts->EndFrame(world.Time().unscaled);
    frame.Read().SavePng(path);
}

}  // namespace platform
