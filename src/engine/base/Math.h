#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is right-handed and in metres: x right, y up, z towards the viewer. Angles are in degrees.
// Screen and canvas positions have y pointing up.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // red, green, blue and alpha from 0 to 1

inline constexpr Quat NoRotation{1, 0, 0, 0};

// Rolls about z, then pitches about x, then yaws about y.
Quat Rotation(Vec3 degrees);

// 0xff5c93 as a colour.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
}

// Truncates toward zero. Unlike a cast it is safe for every input: it saturates, and NaN gives 0.
int TruncateToInt(double value);

// An upright rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
