/*
 * Tests rays against boxes that may be turned or scaled. Active colliders stand in a shared list;
 * Raycast walks it, filters by layer and keeps the nearest distance. Each test moves the ray into
 * the box's own space, where the box is aligned with the axes.
 */
#include "engine/graphics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Running.h"

namespace engine {

Bounds BoxCollider::WorldBounds() const {
    return Bounds{centre - size * 0.5f, centre + size * 0.5f}.Transformed(Owner().WorldMatrix());
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
    const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - centre;
    // Not normalised again, so distances stay in units of the world ray's direction even when the
    // object is scaled.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these two faces never crosses them, so it either misses or is not
        // limited by this axis.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // The ray is inside the box between the last entry and the first exit. A negative entry means
    // that it starts inside or past the box.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::Activated() {
    Running<BoxCollider>::Add(*this);
}

void BoxCollider::Deactivated() {
    Running<BoxCollider>::Remove(*this);
}

std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : Running<BoxCollider>::All()) {
        // The mask of 31 keeps the shift within the width of an int.
        if ((layerMask >> (collider->layer & 31) & 1) == 0) continue;
        const auto distance = collider->DistanceAlong(ray);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

}  // namespace engine
