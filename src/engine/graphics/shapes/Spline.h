#pragma once

#include <vector>

#include "engine/base/Math.h"

// Curves in four dimensions, so that a tube's radius is smoothed with its course. None strays from the true curve by
// much more than `tolerance`. A closed one ends with its first point again.
namespace engine {

struct CurvePoint {
    Vec4 point{0};
    Vec4 tangent{0};  // of length 1
    float along = 0;  // 2.5 is halfway between the third and the fourth of the given points
};
using Curve = std::vector<CurvePoint>;

Curve Spline(const std::vector<Vec4>& points, bool closed, float tolerance);  // a point given twice is a corner
Curve Polyline(const std::vector<Vec4>& points, bool closed, float cornerRadius, float tolerance);

int CircleSegments(float radius, float tolerance);  // even

template <class V>
V Unit(V vector, V fallback = V(0)) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

}  // namespace engine
