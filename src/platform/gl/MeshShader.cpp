/*
 * Assembles the GLSL sources for three kinds of mesh program by joining strings, and hands them to
 * Shader, which compiles and links them. Both stages of a surface begin with the same define, so
 * that the varyings they share agree. Surfaces are shaded by a light fixed in view space, while
 * outlines are a program of their own that pushes vertices out along their normals. Surface
 * colours are premultiplied by alpha from the vertex stage on.
 */
#include "platform/gl/MeshShader.h"

#include <string>

namespace platform {
namespace {

// Put before either vertex stage, so every kind reads the same attribute locations. A uniform that
// a kind leaves unused has location -1, and GL ignores values set there.
constexpr const char* Inputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float outline;
uniform mat4 projection;
uniform mat4 toView;
uniform mat3 normalToView;
)";

// Colours leave premultiplied, as the fragment stage lays the texture over them: (1, 0.5, 0, 0.5)
// becomes (0.5, 0.25, 0, 0.5).
constexpr const char* SurfaceVertex = R"(
uniform vec4 uvTransform;
out vec3 facing;
out vec4 paint;
#ifdef TEXTURED
out vec2 texel;
#endif
void main() {
    facing = normalize(normalToView * normal);
    paint = vec4(color.rgb * color.a, color.a);
#ifdef TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
#endif
    gl_Position = projection * (toView * vec4(position, 1.0));
})";

// The light travels with the camera, so that every view is a flattering one.
constexpr const char* SurfaceFragment = R"(
const vec3 Light = vec3(-0.42, 0.58, 0.70);
const vec3 Shadow = vec3(0.78, 0.68, 0.80);
uniform float lit;
uniform float opacity;
in vec3 facing;
in vec4 paint;
#ifdef TEXTURED
uniform sampler2D layers;
in vec2 texel;
#endif
out vec4 result;
void main() {
    vec4 surface = paint;
#ifdef TEXTURED
    vec4 over = texture(layers, texel);
    surface = over + paint * (1.0 - over.a);
#endif
    float light = dot(normalize(facing), Light);
    // Beside the step, a slight slope tells the lit sides of a box or a pleat apart.
    float dark = 0.78 * (1.0 - smoothstep(-0.05, 0.42, light)) + 0.22 * clamp(2.2 - 3.0 * light, 0.0, 1.0);
    vec3 shade = mix(vec3(1.0), Shadow, lit * dark);
    float gleam = lit * 0.13 * smoothstep(0.8, 1.0, light);
    result = vec4(mix(surface.rgb * shade, vec3(surface.a), gleam), surface.a) * opacity;
})";

// The back faces of a swollen copy, drawn a little nearer so that the line holds where one shape sinks into another.
constexpr const char* OutlineVertex = R"(
const float Width = 0.006;
const vec3 Tone = vec3(0.50, 0.36, 0.42);
uniform float thinnestLine;
flat out vec3 ink;
void main() {
    vec3 point = (toView * vec4(position, 1.0)).xyz;
    float thinnest = thinnestLine * abs(point.z);
    float width = outline * clamp(Width, thinnest, 1.7 * thinnest);
    ink = color.rgb * Tone + vec3(0.04, 0.01, 0.04);
    gl_Position = projection * vec4(point + (normalize(normalToView * normal) - 0.85 * normalize(point)) * width, 1.0);
})";

// The ink is opaque whatever the vertex alpha, and `opacity` does not reach it.
constexpr const char* OutlineFragment = R"(
flat in vec3 ink;
out vec4 result;
void main() { result = vec4(ink, 1.0); })";

// Both stages need it: with only one defining TEXTURED, `texel` would be missing on the other
// side.
std::string Defines(MeshShader::Kind kind) {
    return kind == MeshShader::Kind::Textured ? "#define TEXTURED\n" : "";
}

}  // namespace

// In the outline kind, width follows distance: with a thinnestLine of 0.002, a point at distance 1
// gets 0.0034 (the upper limit), and one at distance 5 gets 0.01 (the lower), each times its
// `outline`.
MeshShader::MeshShader(Kind kind)
    : Shader(Defines(kind) + Inputs + (kind == Kind::Outline ? OutlineVertex : SurfaceVertex),
             Defines(kind) + (kind == Kind::Outline ? OutlineFragment : SurfaceFragment)) {}

}  // namespace platform
