#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/shapes/Geometry.h"
#include "engine/graphics/shapes/Pose.h"
#include "platform/gl/ChangedArea.h"
#include "platform/gl/FrameCache.h"
#include "platform/gl/GlBuffer.h"
#include "platform/gl/MeshShader.h"
#include "platform/gl/Shot.h"
#include "platform/gl/SurfaceTextures.h"
#include "platform/gl/TriangleSieve.h"

namespace platform {

// Draws the meshes of a shot into the bound framebuffer, which has a depth buffer.
class MeshPainter {
public:
    // False when, with a deadline, a texture of a surface in view was not at hand yet (SurfaceTextures::For): then
    // nothing may be painted.
    bool Prepare(const Shot& shot, float aspect, ChangedArea& changes, SurfaceTextures::Deadline mergeUntil = {});
    void Paint(const engine::Box& area);  // at least that part of what was prepared
    size_t TriangleCount() const;         // of the meshes in view
    void EndFrame(double now);            // on the world's unscaled clock

private:
    struct Buffers {
        Buffers(const engine::Mesh& mesh, const GlBuffer& indices);

        GlVertexArray array;
        GlBuffer points;
        GlBuffer paints;
    };
    struct Item {
        const engine::Mesh* mesh;
        const Buffers* buffers;
        engine::Mat4 toView;
        std::optional<size_t> firstBent;  // in _bent
        size_t firstBinding;              // in _bindings, which has one for each batch
        float opacity;
        float farthest;
        engine::Box area;
    };
    enum class Pass { Solid, Outline, Translucent };
    struct Draw {
        Pass pass;
        const Item* item;
        SurfaceTextures::Binding binding;
        float shading;
        size_t first;  // in _picked
        size_t count;
    };

    bool Add(const engine::MeshRenderer& renderer, const engine::Mat4& view, ChangedArea& changes,
             SurfaceTextures::Deadline mergeUntil);
    void Pick(const Item& item, const engine::Box& area);
    void Submit(const Draw& draw) const;

    MeshShader _plain{MeshShader::Kind::Plain};
    MeshShader _textured{MeshShader::Kind::Textured};
    MeshShader _outline{MeshShader::Kind::Outline};
    SurfaceTextures _surfaces;
    GlBuffer _bentPoints;
    GlBuffer _bentPaintsBuffer;
    GlBuffer _pickedBuffer{GL_ELEMENT_ARRAY_BUFFER};
    FrameCache<std::shared_ptr<const engine::Geometry>, Buffers> _buffers{60};

    engine::Mat4 _projection{1};
    engine::Pose _pose;
    TriangleSieve _sieve;
    std::vector<Item> _items;
    std::vector<engine::Mesh::Point> _bent;
    std::vector<engine::Mesh::Paint> _bentPaints;  // beside _bent
    std::vector<SurfaceTextures::Binding> _bindings;
    std::vector<unsigned> _picked;
    std::vector<Draw> _draws;
};

}  // namespace platform
