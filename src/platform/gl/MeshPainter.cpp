/*
 * Draws the meshes of a shot in two steps. Prepare poses each renderer, drops those out of view,
 * finds their buffers and textures, and notes what each looks like and where, so that changes can
 * be found. Paint then picks the triangles needed for an area, uploads their indices together and
 * submits the draws by pass. Items refer to the shared vectors by index and to meshes and buffers
 * by pointer, so Paint works from the latest Prepare and can be repeated for other areas.
 */
#include "platform/gl/MeshPainter.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

using engine::Box;
using engine::Mesh;

bool Overlap(const Box& a, const Box& b) {
    // The comparison is strict, so boxes that only touch do not overlap, and neither does an empty
    // one.
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

}  // namespace

MeshPainter::Buffers::Buffers(const Mesh& mesh, const GlBuffer& indices) {
    // OpenGL keeps the index buffer's binding in the bound vertex array, so it is bound here once;
    // unbinding the array at the end keeps later bindings out of it.
    indices.Bind();
    points.Fill(mesh.points, GL_STATIC_DRAW);
    paints.Fill(mesh.paints, GL_STATIC_DRAW);
    paints.Feed<Mesh::Paint>(2, 2, GL_FLOAT, offsetof(Mesh::Paint, uv));
    paints.Feed<Mesh::Paint>(3, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Paint, color));
    paints.Feed<Mesh::Paint>(4, 1, GL_FLOAT, offsetof(Mesh::Paint, outline));
    glBindVertexArray(0);
}

bool MeshPainter::Prepare(const Shot& shot, float aspect, ChangedArea& changes, SurfaceTextures::Deadline mergeUntil) {
    const engine::Vec2 extent = shot.viewpoint.HalfExtent(aspect) * 2.0f;
    _projection = shot.viewpoint.ProjectionMatrix(aspect);
    // Uniforms stay with their program, so what is the same for the whole shot is set here and not
    // for each draw.
    for (const MeshShader* shader : {&_plain, &_textured, &_outline}) {
        shader->Use();
        glUniformMatrix4fv(shader->projection, 1, GL_FALSE, &_projection[0][0]);
        // The share is of the view's shorter side: 0.002 of a view 16 by 9 gives 0.018.
        glUniform1f(shader->thinnestLine, std::min(extent.x, extent.y) * shot.lineShare);
    }
    // These are cleared together, because the items hold positions in the other vectors.
    _items.clear();
    _bent.clear();
    _bentPaints.clear();
    _bindings.clear();
    const engine::Mat4 view = shot.viewpoint.ViewMatrix();
    bool complete = true;
    // Each surface is looked at, so that the layers of all that are missing are asked for at once.
    for (const engine::MeshRenderer* renderer : shot.renderers) complete &= Add(*renderer, view, changes, mergeUntil);
    // Walls and floors come last, when most of them is hidden already and need not be shaded.
    std::ranges::stable_sort(_items, {}, &Item::farthest);
    return complete;
}

bool MeshPainter::Add(const engine::MeshRenderer& renderer, const engine::Mat4& view, ChangedArea& changes,
                      SurfaceTextures::Deadline mergeUntil) {
    const auto& geometry = renderer.GetGeometry();
    if (!geometry || renderer.opacity <= 0) return true;
    const Mesh& mesh = geometry->GetMesh();
    _pose.Take(renderer);
    // Bending can move points out of the mesh's own bounds, so they are measured again.
    engine::Bounds bounds = _pose.bent.empty() ? mesh.bounds : engine::Bounds();
    for (const Mesh::Point& point : _pose.bent) bounds.Include(point.position);
    const engine::Mat4 toView = view * _pose.toWorld;
    const Box area = AreaOf(bounds, _projection * toView);
    // A transform that flattens the mesh has no inverse, which Submit needs for the normals.
    // Nothing is missing in such a case, so the result is true.
    if (!Overlap(area, ChangedArea::Whole) || glm::determinant(toView) == 0) return true;

    const Buffers* buffers = _buffers.Find(geometry);
    const Item& item =
        _items.emplace_back(Item{&mesh, buffers ? buffers : &_buffers.Add(geometry, mesh, _pickedBuffer), toView,
                                 _pose.bent.empty() ? std::nullopt : std::optional(_bent.size()), _bindings.size(),
                                 std::min(renderer.opacity, 1.0f), -bounds.Transformed(toView).min.z, area});
    if (!_pose.bent.empty()) {
        _bent.insert(_bent.end(), _pose.bent.begin(), _pose.bent.end());
        // The paints are copied beside the points, so that one index serves both buffers.
        _bentPaints.insert(_bentPaints.end(), mesh.paints.begin(), mesh.paints.end());
    }
    ChangedArea::Fingerprint look;
    bool complete = true;
    for (const Mesh::Batch& batch : mesh.batches) {
        const auto binding = _surfaces.For(renderer, batch, mergeUntil);
        complete &= binding.has_value();
        // A missing texture still gets an empty binding, because Pick counts on one for each
        // batch, in order.
        look.Add(&_bindings.emplace_back(binding.value_or(SurfaceTextures::Binding{})));
    }
    // The fingerprint must cover whatever changes the item's look; something new that affects
    // drawing has to be added here too.
    changes.Note(look.Add(&item.mesh).Add(&toView).Add(&item.opacity).Add(_pose.bent.data(), _pose.bent.size()), area);
    return complete;
}

void MeshPainter::Pick(const Item& item, const Box& area) {
    const Mesh& mesh = *item.mesh;
    const Mesh::Point* points = item.firstBent ? &_bent[*item.firstBent] : mesh.points.data();
    _sieve.Look(mesh, {points, mesh.points.size()}, item.toView, _projection, area);
    size_t first = _picked.size();
    const auto base = static_cast<unsigned>(item.firstBent.value_or(0));
    // Closes the run of indices picked since the last call. They count from the mesh's first
    // point, so those of a bent mesh are moved to its place in the shared buffer: with a base of
    // 500, index 3 becomes 503. An empty run makes no draw.
    auto draw = [&](Pass pass, const SurfaceTextures::Binding& binding, float shading) {
        if (base != 0)
            for (size_t index = first; index < _picked.size(); ++index) _picked[index] += base;
        if (first < _picked.size()) _draws.push_back({pass, &item, binding, shading, first, _picked.size() - first});
        first = _picked.size();
    };
    size_t binding = item.firstBinding;
    for (const Mesh::Batch& batch : mesh.batches) {
        _sieve.PickSurface(batch, _picked);
        draw(batch.translucent || item.opacity < 1 ? Pass::Translucent : Pass::Solid, _bindings[binding++],
             batch.shading);
    }
    // A translucent item gets no outline.
    if (item.opacity == 1) _sieve.PickOutline(_picked);
    draw(Pass::Outline, {}, 0);
}

void MeshPainter::Paint(const Box& area) {
    _picked.clear();
    _draws.clear();
    for (const Item& item : _items)
        if (Overlap(item.area, area)) Pick(item, area);
    // Uploading waits until all items are picked, so that each buffer is filled once for all
    // draws.
    _bentPoints.Fill(_bent, GL_STREAM_DRAW);
    _bentPaintsBuffer.Fill(_bentPaints, GL_STREAM_DRAW);
    _pickedBuffer.Fill(_picked, GL_STREAM_DRAW);

    // Passes go in the order of the enum. Translucent draws run from far to near, so that nearer
    // ones blend over those behind; within the others the stable sort keeps the near-to-far order
    // of the items.
    std::ranges::stable_sort(_draws, {}, [](const Draw& draw) {
        return std::pair(draw.pass, draw.pass == Pass::Translucent ? -draw.item->farthest : 0);
    });
    glEnable(GL_CULL_FACE);
    for (const Draw& draw : _draws) {
        // For the outline the front faces are dropped, which leaves the side that faces away.
        glCullFace(draw.pass == Pass::Outline ? GL_FRONT : GL_BACK);
        (draw.pass == Pass::Translucent ? glEnable : glDisable)(GL_BLEND);
        // Translucent surfaces leave the depth alone, so that they do not hide one another. It is
        // switched on again below, since clearing the depth buffer obeys this mask too.
        glDepthMask(draw.pass != Pass::Translucent);
        Submit(draw);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void MeshPainter::Submit(const Draw& draw) const {
    const Item& item = *draw.item;
    const MeshShader& shader = draw.pass == Pass::Outline ? _outline : draw.binding.texture != 0 ? _textured : _plain;
    const glm::mat3 linear(item.toView);
    // The inverse transpose keeps normals upright on their surface under uneven scaling: a stretch
    // of 2 along x halves the normal's x.
    const glm::mat3 normalToView = glm::transpose(glm::inverse(linear));
    shader.Use();
    if (draw.binding.texture != 0) glBindTexture(GL_TEXTURE_2D, draw.binding.texture);
    glUniform4fv(shader.uvTransform, 1, &draw.binding.scaleAndOffset[0]);
    glUniform1f(shader.lit, draw.shading);
    glUniform1f(shader.opacity, item.opacity);
    glUniformMatrix4fv(shader.toView, 1, GL_FALSE, &item.toView[0][0]);
    glUniformMatrix3fv(shader.normalToView, 1, GL_FALSE, &normalToView[0][0]);
    // A mirroring transform reverses the winding of the triangles, so the front face is swapped
    // with it, or culling would drop the wrong side.
    glFrontFace(glm::determinant(linear) > 0 ? GL_CCW : GL_CW);

    item.buffers->array.Bind();
    // Bent meshes share two buffers, which their indices point into: a software driver compiles a vertex shader for
    // each new offset of an attribute, and for other changes of the buffers that cannot be foreseen.
    const bool bent = item.firstBent.has_value();
    const GlBuffer& points = bent ? _bentPoints : item.buffers->points;
    const GlBuffer& paints = bent ? _bentPaintsBuffer : item.buffers->paints;
    points.Feed<Mesh::Point>(0, 3, GL_FLOAT, offsetof(Mesh::Point, position));
    points.Feed<Mesh::Point>(1, 3, GL_FLOAT, offsetof(Mesh::Point, normal));
    paints.Feed<Mesh::Paint>(2, 2, GL_FLOAT, offsetof(Mesh::Paint, uv));
    paints.Feed<Mesh::Paint>(3, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Paint, color));
    paints.Feed<Mesh::Paint>(4, 1, GL_FLOAT, offsetof(Mesh::Paint, outline));
    const auto base = static_cast<GLuint>(item.firstBent.value_or(0));
    // The range is inclusive: a base of 500 and 120 points give 500 to 619. Pick leaves out empty
    // draws, so the mesh has points here.
    glDrawRangeElements(GL_TRIANGLES, base, base + static_cast<GLuint>(item.mesh->points.size() - 1),
                        static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                        GlBuffer::Offset(draw.first * sizeof(unsigned)));
}

size_t MeshPainter::TriangleCount() const {
    size_t count = 0;
    // Counts whole meshes, not just the triangles picked for an area.
    for (const Item& item : _items) count += item.mesh->TriangleCount();
    return count;
}

// The items still point at cached buffers, so painting belongs before this call, or after the next
// Prepare.
void MeshPainter::EndFrame(double now) {
    _surfaces.EndFrame(now);
    _buffers.EndFrame(now);
}

}  // namespace platform
