#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine::MathUtils {

size_t RandomIndex(size_t count);  // uniform below `count`, from the run's random numbers

template <class T>
void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1; --n) std::swap(list[n - 1], list[RandomIndex(n)]);
}

float NormalizeAngle(float value);  // into 0 to 360
Vec3 NormalizeRotation(Vec3 rotation);

// Both stop at the ends of their type's range.
int SaturatingAdd(int a, int b);
std::int64_t TruncateToLong(double value);

}  // namespace engine::MathUtils
