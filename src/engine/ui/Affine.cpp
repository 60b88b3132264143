/*
 * Undoes an affine map and finds the upright box around a mapped one.
 */
#include "engine/ui/Affine.h"

namespace engine {

Vec2 Affine::Inverse(Vec2 point) const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (std::abs(determinant) < 1e-12f) return Vec2(1e9f);
    const Vec2 p = point - origin;
    return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / determinant;
}

Box Affine::Bounds(const Box& box) const {
    const Vec2 centre = (*this)(box.Centre());
    // Absolute values keep opposite signs from cancelling: a 2 by 2 box turned 45 degrees gets
    // halves of about 1.41.
    const Vec2 half = (glm::abs(x) * box.Size().x + glm::abs(y) * box.Size().y) * 0.5f;
    return {centre - half, centre + half};
}

}  // namespace engine
