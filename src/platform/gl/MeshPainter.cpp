#include "platform/gl/MeshPainter.h"

#include <algorithm>
#include <cstddef>
#include <ranges>

namespace platform {
namespace {

using engine::Mesh;

bool IsOutOfSight(const engine::Bounds& bounds, const engine::Mat4& toClip) {
    unsigned beyondAll = ~0U;  // one bit for each side of the view
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec4 clip = toClip * engine::Vec4(bounds.Corner(corner), 1);
        const float edge = clip.w * 1.02f;  // the outline reaches a little further
        beyondAll &=
            (clip.x < -edge) | (clip.x > edge) << 1 | (clip.y < -edge) << 2 | (clip.y > edge) << 3 | (clip.w < 0) << 4;
    }
    return beyondAll != 0;
}

}  // namespace

MeshPainter::Buffers::Buffers(const Mesh& mesh) {
    points.Fill(mesh.points, GL_STATIC_DRAW);
    paints.Fill(mesh.paints, GL_STATIC_DRAW);
    indices.Fill(mesh.indices, GL_STATIC_DRAW);
    paints.Feed<Mesh::Paint>(2, 2, GL_FLOAT, offsetof(Mesh::Paint, uv));
    paints.Feed<Mesh::Paint>(3, 4, GL_UNSIGNED_BYTE, offsetof(Mesh::Paint, color));
    paints.Feed<Mesh::Paint>(4, 1, GL_FLOAT, offsetof(Mesh::Paint, outline));
}

void MeshPainter::Prepare(const Shot& shot, glm::ivec2 size) {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const engine::Vec2 extent = shot.viewpoint.HalfExtent(aspect) * 2.0f;
    _projection = shot.viewpoint.ProjectionMatrix(aspect);
    for (const MeshShader* shader : {&_plain, &_textured, &_outline}) {
        shader->Use();
        glUniformMatrix4fv(shader->projection, 1, GL_FALSE, &_projection[0][0]);
        glUniform1f(shader->thinnestLine, std::min(extent.x, extent.y) * shot.lineShare);
    }
    _items.clear();
    _bent.clear();
    _bindings.clear();
    const engine::Mat4 view = shot.viewpoint.ViewMatrix();
    for (const engine::MeshRenderer* renderer : shot.renderers) Add(*renderer, view);
    // Walls and floors come last, when most of them is hidden already and need not be shaded.
    std::ranges::stable_sort(_items, {}, &Item::farthest);
    _bentBuffer.Fill(_bent, GL_STREAM_DRAW);
}

void MeshPainter::Add(const engine::MeshRenderer& renderer, const engine::Mat4& view) {
    const auto& geometry = renderer.GetGeometry();
    if (!geometry || renderer.opacity <= 0) return;
    const Mesh& mesh = geometry->GetMesh();
    _pose.Take(renderer);
    engine::Bounds bounds = _pose.bent.empty() ? mesh.bounds : engine::Bounds();
    for (const Mesh::Point& point : _pose.bent) bounds.Include(point.position);
    const engine::Mat4 toView = view * _pose.toWorld;
    if (bounds.IsEmpty() || glm::determinant(toView) == 0 || IsOutOfSight(bounds, _projection * toView)) return;

    const Buffers* buffers = _buffers.Find(geometry);
    _items.push_back({&mesh, buffers ? buffers : &_buffers.Add(geometry, mesh), toView,
                      _pose.bent.empty() ? std::nullopt : std::optional(_bent.size()), _bindings.size(),
                      std::min(renderer.opacity, 1.0f), -bounds.Transformed(toView).min.z});
    _bent.insert(_bent.end(), _pose.bent.begin(), _pose.bent.end());
    for (const Mesh::Batch& batch : mesh.batches) _bindings.push_back(_surfaces.For(renderer, batch));
}

void MeshPainter::Paint() {
    glEnable(GL_CULL_FACE);
    for (const Item& item : _items) PaintSurfaces(item, false);
    glCullFace(GL_FRONT);
    _outline.Use();
    for (const Item& item : _items)
        if (item.opacity == 1) PaintBatch(_outline, item, item.mesh->outline);
    glCullFace(GL_BACK);

    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const Item& item : _items | std::views::reverse) PaintSurfaces(item, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void MeshPainter::PaintSurfaces(const Item& item, bool translucent) {
    const SurfaceTextures::Binding* binding = _bindings.data() + item.firstBinding;
    for (const Mesh::Batch& batch : item.mesh->batches) {
        const auto [texture, uvTransform] = *binding++;
        if ((batch.translucent || item.opacity < 1) != translucent) continue;
        const MeshShader& shader = texture != 0 ? _textured : _plain;
        shader.Use();
        if (texture != 0) glBindTexture(GL_TEXTURE_2D, texture);
        glUniform4fv(shader.uvTransform, 1, &uvTransform[0]);
        glUniform1f(shader.lit, batch.shading);
        glUniform1f(shader.opacity, item.opacity);
        PaintBatch(shader, item, batch);
    }
}

void MeshPainter::PaintBatch(const MeshShader& shader, const Item& item, const Mesh::Batch& batch) {
    if (batch.count == 0) return;
    const glm::mat3 linear(item.toView);
    const glm::mat3 normalToView = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(shader.toView, 1, GL_FALSE, &item.toView[0][0]);
    glUniformMatrix3fv(shader.normalToView, 1, GL_FALSE, &normalToView[0][0]);
    glFrontFace(glm::determinant(linear) > 0 ? GL_CCW : GL_CW);

    item.buffers->array.Bind();
    const GlBuffer& points = item.firstBent ? _bentBuffer : item.buffers->points;
    const size_t start = item.firstBent.value_or(0) * sizeof(Mesh::Point);
    points.Feed<Mesh::Point>(0, 3, GL_FLOAT, start + offsetof(Mesh::Point, position));
    points.Feed<Mesh::Point>(1, 3, GL_FLOAT, start + offsetof(Mesh::Point, normal));
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(item.mesh->points.size() - 1),
                        static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                        GlBuffer::Offset(batch.first * sizeof(unsigned)));
}

size_t MeshPainter::TriangleCount() const {
    size_t count = 0;
    for (const Item& item : _items) count += item.mesh->TriangleCount();
    return count;
}

void MeshPainter::EndFrame() {
    _items.clear();
    _surfaces.EndFrame();
    _buffers.EndFrame();
}

}  // namespace platform
