#pragma once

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
    void Update(const Shot& shot, GlImage& image, ChangedArea& changes);  // one that holds the frame before
    void Render(const engine::Picture& picture, GlImage& image);  // throws AssetError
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

    void Paint(const engine::Color& ground, GlImage& image, const engine::Box& area);

    MeshPainter _meshes;
    ParticlePainter _particles;
    FrameCache<std::pair<int, int>, Easel> _easels{600};
};

}  // namespace platform
