#pragma once

#include <algorithm>

namespace engine::DoubleExtensions {

// Unlike std::clamp it allows crossed bounds: `max` wins.
constexpr double Clamp(double value, double min, double max) {
    return std::min(std::max(value, min), max);
}

}  // namespace engine::DoubleExtensions
