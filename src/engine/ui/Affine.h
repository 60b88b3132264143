#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

// Takes points from one flat space into another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }
    Vec2 Inverse(Vec2 point) const;  // far away when the space is scaled to nothing
    Box Bounds(const Box& box) const;
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
    bool IsUpright() const { return x.y == 0 && y.x == 0; }
};

inline Box Intersection(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
inline Box Grown(const Box& box, float margin) {
    return {box.min - margin, box.max + margin};
}
inline bool IsEmpty(const Box& box) {
    return !(box.min.x < box.max.x && box.min.y < box.max.y);
}

}  // namespace engine
