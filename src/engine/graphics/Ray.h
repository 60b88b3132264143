/*
 * Gives a ray and an axis-aligned box that grows to take in points and can be boxed again after a
 * transform.
 */
#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, -1};  // of length 1
};

// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    // The bits of the index pick max over min for x, y and z: 5 is binary 101, so max.x, min.y,
    // max.z.
    Vec3 Corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds Transformed(const Mat4& matrix) const {
        Bounds result;
        // An empty box has to stay empty, since its huge corners would count as real points.
        for (int corner = 0; corner < 8 && !IsEmpty(); ++corner) result.Include(matrix * Vec4(Corner(corner), 1));
        return result;
    }
};

}  // namespace engine
