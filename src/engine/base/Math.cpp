/*
 * Converts angles to a quaternion and doubles to ints.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Quat Rotation(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Quaternion products act from right to left, so the z factor stands last to turn first.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined outside int's range: 3e9 gives 2147483647.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
