#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/shapes/Geometry.h"
#include "engine/graphics/shapes/Pose.h"
#include "platform/gl/FrameCache.h"
#include "platform/gl/GlBuffer.h"
#include "platform/gl/MeshShader.h"
#include "platform/gl/Shot.h"
#include "platform/gl/SurfaceTextures.h"

namespace platform {

// Draws the meshes of a shot into the bound framebuffer, which has a depth buffer.
class MeshPainter {
public:
    void Prepare(const Shot& shot, glm::ivec2 size);  // may change the bound framebuffer
    void Paint();
    size_t TriangleCount() const;  // of what was prepared
    void EndFrame();

private:
    struct Buffers {
        explicit Buffers(const engine::Mesh& mesh);

        GlVertexArray array;
        GlBuffer points;
        GlBuffer paints;
        GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    };
    struct Item {
        const engine::Mesh* mesh;
        const Buffers* buffers;
        engine::Mat4 toView;
        std::optional<size_t> firstBent;  // in _bent
        size_t firstBinding;              // in _bindings, which has one for each batch
        float opacity;
        float farthest;
    };

    void Add(const engine::MeshRenderer& renderer, const engine::Mat4& view);
    void PaintSurfaces(const Item& item, bool translucent);
    void PaintBatch(const MeshShader& shader, const Item& item, const engine::Mesh::Batch& batch);

    MeshShader _plain{MeshShader::Kind::Plain};
    MeshShader _textured{MeshShader::Kind::Textured};
    MeshShader _outline{MeshShader::Kind::Outline};
    SurfaceTextures _surfaces;
    FrameCache<std::shared_ptr<const engine::Geometry>, Buffers> _buffers{3600};
    GlBuffer _bentBuffer;

    engine::Mat4 _projection{1};
    engine::Pose _pose;
    std::vector<Item> _items;
    std::vector<engine::Mesh::Point> _bent;
    std::vector<SurfaceTextures::Binding> _bindings;
};

}  // namespace platform
