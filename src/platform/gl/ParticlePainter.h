#pragma once

#include <map>
#include <vector>

#include "engine/animation/Particles.h"
#include "platform/gl/ChangedArea.h"
#include "platform/gl/GlBuffer.h"
#include "platform/gl/Shader.h"
#include "platform/gl/Shot.h"
#include "platform/gl/TextureCache.h"

namespace platform {

// Draws the particles of a shot over its meshes, as sprites that face the camera.
class ParticlePainter {
public:
    explicit ParticlePainter(TextureCache& textures);

    void Prepare(const Shot& shot, float aspect, ChangedArea& changes);
    void Paint();

private:
    struct Vertex {
        engine::Vec3 position;  // in the camera's space
        engine::Vec2 uv;
        engine::Color color;
    };

    void Add(const engine::Particle& particle, const engine::Mat4& toView);

    TextureCache& _textures;
    Shader _shader;
    GlVertexArray _array;
    GlBuffer _buffer;
    GlImage _blank;
    bool _rehearsed = false;
    engine::Mat4 _projection{1};
    std::map<unsigned, std::vector<Vertex>> _byTexture;
};

}  // namespace platform
