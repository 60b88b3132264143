/*
 * Splits a duration into days, hours, minutes and seconds, largest first; both public functions
 * share one writer and differ only in the letters.
 */
#include "engine/base/TimeUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine::TimeUtils {
namespace {

struct Unit {
    std::int64_t seconds;
    char letter;
};
constexpr std::array<Unit, 4> Units{{{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}}};
constexpr double LongestDuration = 1e15;

std::string Write(double seconds, bool withLetters) {
    // The cap keeps the cast within 64 bits, and NaN fails the comparison and counts as 0.
    std::int64_t left = seconds >= 1 ? static_cast<std::int64_t>(std::min(seconds, LongestDuration)) : 0;
    std::string text;
    for (const Unit& unit : Units) {
        // Only leading units are skipped; later zeros are written, so 3605 gives 01h:00m:05s.
        if (text.empty() && left < unit.seconds) continue;
        text += fmt::format("{}{:02}", text.empty() ? "" : ":", left / unit.seconds);
        if (withLetters) text += unit.letter;
        left %= unit.seconds;
    }
    return text;
}

}  // namespace

std::string ToString(double seconds) {
    return Write(seconds, true);
}

std::string ToSimpleString(double seconds) {
    return Write(seconds, false);
}

}  // namespace engine::TimeUtils
