/*
 * Advances a 64-bit state at each draw and maps the scrambled result onto a range, so the order of
 * draws decides what each caller gets.
 */
#include "engine/device/Random.h"

#include <cstdlib>

namespace engine {

// SplitMix64: the standard distributions are free to differ between libraries, so none is used.
std::uint64_t Random::Next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Random::Range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    // Equal bounds make no draw, and would otherwise divide by zero.
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Reversed bounds count down from min: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    const double share = static_cast<double>(Next() >> 11) / (1ULL << 53);
    return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

}  // namespace engine
