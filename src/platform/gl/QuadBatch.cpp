/*
 * Collects 2D quads as triangles and draws them in the order added, with one draw call for each
 * run of equal texture, opacity and clip. Add cuts a quad to its brush, works out the corner
 * colours and moves the corners to the screen, while Continue opens a run when the state changes.
 * Draw uploads all the vertices once and goes through the runs. It does not empty the batch, so
 * Clear has to come before the next frame's quads.
 */
#include "platform/gl/QuadBatch.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <numbers>

namespace platform {
namespace {

using engine::Box;
using engine::Vec2;

// The origin is the lower left corner: on a screen 800 wide, x = 0 goes to -1 and x = 400 to 0.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform vec2 screen;
out vec2 uv;
out vec4 color;
void main() {
    uv = texel;
    color = tint;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr const char* TexturedSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";
constexpr const char* FlatSource = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// A cut adds at most one corner to a convex polygon, so a quad cut twice by CutToSweep has at most
// 6 of the 8 places filled.
struct Polygon {
    std::array<Vec2, 8> points;
    size_t count = 0;
};

// The part of a convex polygon that lies on the normal's side of a line through `origin`.
Polygon Cut(const Polygon& polygon, Vec2 origin, Vec2 normal) {
    Polygon kept;
    // Walks the edges from a to b, keeping a if it is on the right side and adding the crossing if
    // b is on the other. With sides of 3 and -1 the crossing lies 3/4 of the way along. Differing
    // sides also mean that the divisor is not zero.
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vec2 a = polygon.points[i];
        const Vec2 b = polygon.points[(i + 1) % polygon.count];
        const float sideA = glm::dot(a - origin, normal);
        const float sideB = glm::dot(b - origin, normal);
        if (sideA >= 0) kept.points[kept.count++] = a;
        if ((sideA >= 0) != (sideB >= 0)) kept.points[kept.count++] = glm::mix(a, b, sideA / (sideA - sideB));
    }
    return kept;
}

// A sweep of more than half a turn is not convex, so the right and the left half are cut apart.
std::array<Polygon, 2> CutToSweep(const Polygon& polygon, Vec2 centre, float sweep) {
    // The second polygon keeps a count of 0, which Add passes over.
    if (sweep >= 1) return {polygon};
    const float angle = sweep * 2 * std::numbers::pi_v<float>;
    // The hand points to (sin, cos), and this normal is at right angles to it, towards the part
    // already swept. A sweep of 0.25 gives (0, 1), which keeps the upper quarter of the right
    // half.
    const Vec2 behindHand(-std::cos(angle), std::sin(angle));
    const Polygon right = Cut(polygon, centre, {1, 0});
    if (sweep <= 0.5f) return {Cut(right, centre, behindHand)};
    // A sweep of 0.75 keeps the whole right half, and of the left half the part below the centre.
    return {right, Cut(Cut(polygon, centre, {-1, 0}), centre, behindHand)};
}

glm::u8vec4 ColorAt(const Brush& brush, float y) {
    // The lower limit on the height avoids a division by zero for a flat shape. Points outside the
    // shape take the nearest end's colour.
    const float height = std::clamp((y - brush.shape.min.y) / std::max(brush.shape.Size().y, 1e-3f), 0.0f, 1.0f);
    const engine::Color color = glm::clamp(glm::mix(brush.bottom, brush.top, height), 0.0f, 1.0f);
    // Mixed first and premultiplied after, to suit the blend function in Draw.
    return engine::Color(engine::Vec3(color) * color.a, color.a) * 255.0f + 0.5f;
}

void Attribute(unsigned index, int size, GLenum type, size_t stride, size_t offset) {
    // Bytes are normalised, so 255 reaches the shader as 1; floats pass as they are. The offset
    // counts from the start of the buffer bound at the time of the call.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

QuadBatch::QuadBatch() : _textured(VertexSource, TexturedSource), _flat(VertexSource, FlatSource) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    // The array records the attributes together with the buffer bound to GL_ARRAY_BUFFER, so both
    // must be bound before the attributes are set.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void QuadBatch::Clear() {
    _vertices.clear();
    _runs.clear();
}

void QuadBatch::Add(const Brush& brush, const Box& quad, unsigned texture, const Box& uv) {
    // What is cut away entirely or has no alpha returns before Continue, and so does not break up
    // a run.
    const Box kept = engine::Intersection(quad, brush.keep);
    if (engine::IsEmpty(kept) || (brush.top.a <= 0 && brush.bottom.a <= 0)) return;
    // Has to come before the vertices are added, as a new run starts at their present count. A
    // texture may have transparent pixels, so only flat quads count as opaque.
    Continue({texture, texture == 0 && brush.top.a >= 1 && brush.bottom.a >= 1, brush.clip});

    const Polygon whole{{kept.min, {kept.max.x, kept.min.y}, kept.max, {kept.min.x, kept.max.y}}, 4};
    for (const Polygon& part : CutToSweep(whole, brush.shape.Centre(), brush.sweep)) {
        std::array<Vertex, 8> corners;
        for (size_t i = 0; i < part.count; ++i) {
            const Vec2 point = part.points[i];
            // The share is taken of the uncut quad, so that a cut crops the picture and does not
            // squeeze it: half a quad shows half of `uv`.
            corners[i] = {brush.toScreen(point), glm::mix(uv.min, uv.max, (point - quad.min) / quad.Size()),
                          ColorAt(brush, point.y)};
            // A fan around the first corner, which works because each part is convex: 4 corners
            // give the triangles 0 1 2 and 0 2 3.
            if (i >= 2) _vertices.insert(_vertices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
}

void QuadBatch::Continue(const Run& wanted) {
    // Only the last run is compared. Joining an earlier one would draw this quad beneath those
    // added in between.
    if (!_runs.empty()) {
        const Run& last = _runs.back();
        const bool sameClip = last.clip.min == wanted.clip.min && last.clip.max == wanted.clip.max;
        if (sameClip && last.texture == wanted.texture && last.opaque == wanted.opaque) return;
    }
    _runs.emplace_back(wanted).first = static_cast<int>(_vertices.size());
}

void QuadBatch::Draw(Vec2 screenSize, const Viewport& viewport) {
    if (_vertices.empty()) return;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    // Uniforms belong to a program, so each one needs the screen's size.
    for (const Shader* shader : {&_textured, &_flat}) {
        shader->Use();
        glUniform2f(shader->Uniform("screen"), screenSize.x, screenSize.y);
    }
    glActiveTexture(GL_TEXTURE0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // Clips are in screen units but the scissor is in pixels: a viewport 1600 wide for a screen of
    // 800 gives a zoom of 2.
    const Vec2 zoom = Vec2(viewport.width, viewport.height) / screenSize;
    for (size_t i = 0; i < _runs.size(); ++i)
        DrawRun(_runs[i], i + 1 < _runs.size() ? _runs[i + 1].first : static_cast<int>(_vertices.size()), zoom,
                viewport);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void QuadBatch::DrawRun(const Run& run, int end, Vec2 zoom, const Viewport& viewport) const {
    // Both edges are rounded, not the size, so that clips with a common edge meet without a gap:
    // 10.4 at a zoom of 1.5 is pixel 16 for either. A negative size would be a GL error, hence the
    // limit of 0.
    const glm::ivec2 from = glm::round(run.clip.min * zoom);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(run.clip.max * zoom)) - from, 0);
    glScissor(viewport.x + from.x, viewport.y + from.y, size.x, size.y);
    (run.opaque ? glDisable : glEnable)(GL_BLEND);
    (run.texture != 0 ? _textured : _flat).Use();
    if (run.texture != 0) glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, end - run.first);
}

}  // namespace platform
