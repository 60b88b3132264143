#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Lens {
    float fieldOfView = 35;  // vertical, on a picture of 9:16 or wider; a taller one keeps the width and sees more
    float shift = 0;         // moves the scene up by this share of the picture's height, without tilting it

    Channel FindChannel(std::string_view property);  // "fieldOfView" and "shift"
};

// A place to look from, along its -z.
struct Viewpoint {
    static constexpr float NearPlane = 0.1f;
    static constexpr float FarPlane = 100;

    Vec3 position{0};
    Quat rotation = NoRotation;
    Lens lens;

    void AimAt(Vec3 point);
    Vec2 HalfExtent(float aspect) const;  // of what it sees at a distance of 1; aspect is width over height
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
};

}  // namespace engine
