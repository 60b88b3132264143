#pragma once

#include <string>

// Durations, starting at their largest unit. Less than a second gives the empty text.
namespace engine::TimeUtils {

std::string ToString(double seconds);        // 01h:02m:05s
std::string ToSimpleString(double seconds);  // 01:02:05

}  // namespace engine::TimeUtils
