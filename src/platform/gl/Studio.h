#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/graphics/pictures/Picture.h"
#include "engine/graphics/pictures/Stage.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/ParticlePainter.h"
#include "platform/gl/TextureCache.h"

namespace platform {

// Turns 3D scenes into images with smooth edges. Rendering changes the bound framebuffer and the viewport.
class Studio {
public:
    explicit Studio(TextureCache& textures) : _particles(textures) {}

    void Render(const Shot& shot, GlImage& image);
    void Render(const engine::Picture& picture, GlImage& image);  // throws AssetError

    // A picture painted a band of rows at a time, so that none of the frames it takes is long. The image must be
    // left alone until the last band: Continue tells which that was. With a deadline, a band waits until the
    // textures of its surfaces are made (SurfaceTextures::For).
    void Begin(const engine::Picture& picture, GlImage& image);  // throws AssetError
    bool HasPicture() const { return _picture.has_value(); }
    bool Continue(float mostPixels, SurfaceTextures::Deadline mergeUntil = {});

    // For an image that holds the frame before: redraws what has changed. When that is more than `mostPixels`, half
    // of the work is left to Finish, and until then the image stays as it was. With a deadline, the image also stays
    // as it was while a texture of a surface in view is not at hand yet.
    void Update(const Shot& shot, GlImage& image, ChangedArea& changes, std::optional<float> mostPixels = {},
                SurfaceTextures::Deadline mergeUntil = {});
    bool Finish();  // false when nothing was left

    size_t TriangleCount() const { return _meshes.TriangleCount(); }  // of the last image
    void EndFrame(double now);                                        // on the world's unscaled clock

private:
    // Multisampled colour and depth.
    class Easel {
    public:
        explicit Easel(glm::ivec2 size);
        Easel(const Easel&) = delete;
        Easel& operator=(const Easel&) = delete;
        ~Easel();

        unsigned Framebuffer() const { return _framebuffer; }
        glm::ivec2 Size() const { return _size; }

    private:
        glm::ivec2 _size;
        unsigned _framebuffer = 0;
        std::array<unsigned, 2> _buffers{};
    };
    struct Work {
        GlImage* image;
        engine::Color ground;
        glm::ivec2 from;  // the changed pixels
        glm::ivec2 to;
        int nextRow;
    };

    struct PictureInHand {
        std::unique_ptr<engine::Stage> stage;
        Shot shot;
        GlImage* image;
        int nextRow;
    };

    const Easel& EaselFor(glm::ivec2 size);
    void PaintUpTo(int row);

    MeshPainter _meshes;
    ParticlePainter _particles;
    // One easel, at the smallest size that holds every image of late, takes each image in turn: a multisampled
    // easel for each size would take many times the memory of the images.
    std::optional<Easel> _easel;
    glm::ivec2 _largestAsked{0};  // since _askedSince
    double _askedSince = 0;
    std::optional<Work> _work;
    std::optional<PictureInHand> _picture;
};

}  // namespace platform
