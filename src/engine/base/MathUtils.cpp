/*
 * Small numeric helpers: random indices from the device's generator, angles wrapped to one turn,
 * and integer conversions that saturate.
 */
#include "engine/base/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Random.h"
#include "engine/scene/World.h"

namespace engine::MathUtils {

size_t RandomIndex(size_t count) {
    return static_cast<size_t>(TheDevice().random.Range(0, static_cast<int>(count)));
}

float NormalizeAngle(float value) {
    const float remainder = std::fmod(value, 360.0f);
    // fmod keeps the sign of its input, so -450 leaves -90 and becomes 270.
    return remainder < 0 ? remainder + 360 : remainder;
}

Vec3 NormalizeRotation(Vec3 rotation) {
    return {NormalizeAngle(rotation.x), NormalizeAngle(rotation.y), NormalizeAngle(rotation.z)};
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of any two ints exactly, so the overflow is still visible to
    // TruncateToInt.
    return TruncateToInt(static_cast<double>(a) + b);
}

std::int64_t TruncateToLong(double value) {
    // The largest 64-bit integer itself would round up to 2^63 as a double, one past the range.
    constexpr double Limit = 9.2e18;  // just inside the range, and exact as a double
    return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -Limit, Limit));
}

}  // namespace engine::MathUtils
