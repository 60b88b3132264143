/*
 * Turns particles into camera-facing quads in view space, grouped by texture so that each group
 * takes one draw call. Prepare rebuilds the groups and reports their contents and areas as
 * changes; Paint uploads and draws them. Paint leaves the groups in place, because one prepared
 * shot may be painted in several strips. The blend function is the caller's to set.
 */
#include "platform/gl/ParticlePainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace platform {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float SpritePixels = 128;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 texel;
flat out vec4 tint;
void main() {
    texel = uv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = projection * vec4(position, 1.0);
})";

// With a premultiplied sprite, the product with the premultiplied tint is premultiplied too.
constexpr const char* FragmentSource = R"(
uniform sampler2D sprite;
in vec2 texel;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(sprite, texel) * tint; })";

}  // namespace

ParticlePainter::ParticlePainter(TextureCache& textures)
    : _textures(textures), _shader(VertexSource, FragmentSource), _blank(Pixels(glm::ivec2(SpritePixels))) {
    _buffer.Feed<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    _buffer.Feed<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    _buffer.Feed<Vertex>(2, 4, GL_FLOAT, offsetof(Vertex, color));
    // Unbound, so that attribute calls made elsewhere cannot alter this array.
    glBindVertexArray(0);
}

void ParticlePainter::Add(const engine::Particle& particle, const engine::Mat4& toView) {
    const GlTexture texture = _textures.Get(engine::ParticleRenderer::SpriteFor(particle.sprite), Vec2(SpritePixels));
    // Without a texture the particle is left out of this shot; the next Prepare asks for it again.
    if (texture.id == 0) return;
    const Vec3 centre = toView * engine::Vec4(particle.position, 1);
    // The longer side gets the particle's size: a texture of 128 by 64 and a size of 0.5 give 0.5
    // by 0.25. The length of the first column stands for the whole scale, so an uneven scale
    // counts only by its x axis.
    const Vec2 size = texture.size / std::max(texture.size.x, texture.size.y) * particle.size * glm::length(toView[0]);
    const float angle = glm::radians(particle.rotation);
    const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
    // Two triangles around the centre. They are offset after the change to view space, which is
    // why they face the camera however the owner is turned.
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        _byTexture[texture.id].push_back({centre + Vec3(turn * ((uv - 0.5f) * size), 0), uv, particle.color});
}

void ParticlePainter::Prepare(const Shot& shot, float aspect, ChangedArea& changes) {
    _byTexture.clear();
    for (const engine::ParticleRenderer* renderer : shot.particles) {
        const engine::Mat4 toView = shot.viewpoint.ViewMatrix() * renderer->Owner().WorldMatrix();
        if (const auto* particles = renderer->Owner().Get<engine::Particles>())
            particles->ForEach([&](const engine::Particle& particle) { Add(particle, toView); });
    }
    _projection = shot.viewpoint.ProjectionMatrix(aspect);
    for (const auto& [texture, vertices] : _byTexture) {
        // The bounds are in view space, like the vertices, so the projection alone takes them to
        // the picture's area.
        engine::Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        changes.Note(ChangedArea::Fingerprint().Add(vertices.data(), vertices.size()), AreaOf(bounds, _projection));
    }
}

// The rehearsal's triangle has a colour of zero, so it adds nothing to the picture, and it stays
// in the groups until the next Prepare clears them.
void ParticlePainter::Paint() {
    // Drivers compile at the first draw. An unseen speck has that done now, and not in the middle of a celebration.
    if (!std::exchange(_rehearsed, true))
        for (const Vec3 corner : {Vec3(0, 0, -1), Vec3(0.01f, 0, -1), Vec3(0, 0.01f, -1)})
            _byTexture[_blank.Id()].push_back({corner, Vec2(0), engine::Color(0)});
    if (_byTexture.empty()) return;
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("projection"), 1, GL_FALSE, &_projection[0][0]);
    _array.Bind();
    glEnable(GL_BLEND);
    // Particles are still tested against the meshes' depth, but do not hide one another.
    glDepthMask(GL_FALSE);
    for (const auto& [texture, vertices] : _byTexture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        _buffer.Fill(vertices, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
    // Clearing the depth buffer obeys this mask as well, so the next strip's clear depends on its
    // being restored.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace platform
