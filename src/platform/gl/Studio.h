#pragma once

#include <array>
#include <optional>

#include "engine/graphics/pictures/Picture.h"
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

    // For an image that holds the frame before: redraws what has changed. When that is more than `mostPixels`, half
    // of the work is left to Finish, and until then the image stays as it was.
    void Update(const Shot& shot, GlImage& image, ChangedArea& changes, std::optional<float> mostPixels = {});
    bool Finish();  // false when nothing was left

    size_t TriangleCount() const { return _meshes.TriangleCount(); }  // of the last image
    void EndFrame();

private:
    // Multisampled colour and depth.
    class Easel {
    public:
        explicit Easel(glm::ivec2 size);
        Easel(const Easel&) = delete;
        Easel& operator=(const Easel&) = delete;
        ~Easel();

        unsigned Framebuffer() const { return _framebuffer; }

    private:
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

    void PaintUpTo(int row);

    MeshPainter _meshes;
    ParticlePainter _particles;
    FrameCache<std::pair<int, int>, Easel> _easels{600};
    std::optional<Work> _work;
};

}  // namespace platform
