#pragma once

#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/shapes/Mesh.h"
#include "platform/gl/FrameCache.h"
#include "platform/gl/GlImage.h"

namespace platform {

// The textures of 3D surfaces. A material's layers are merged into one, once for each look that it takes.
class SurfaceTextures {
public:
    struct Binding {
        unsigned texture = 0;                     // 0 for a surface that has only its colours
        engine::Vec4 scaleAndOffset{1, 1, 0, 0};  // from the mesh's coordinates to the texture's
    };

    Binding For(const engine::MeshRenderer& renderer, const engine::Mesh::Batch& batch);
    size_t MergedCount() const { return _mergedCount; }  // so far
    void EndFrame(double now);                           // on the world's unscaled clock

private:
    unsigned Merged(const engine::Material& material, const engine::MeshRenderer& renderer, int side);
    const Pixels& Layer(const engine::Texture& texture, const engine::Texture::Frames& frames, int side);

    FrameCache<std::string, Pixels> _layers{5};
    FrameCache<std::string, GlImage> _merged{60};
    size_t _mergedCount = 0;
};

}  // namespace platform
