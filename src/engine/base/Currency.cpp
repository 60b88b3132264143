/*
 * Turns amounts into display text. KiloFormat picks a suffix from Ladder or passes smaller amounts
 * to WholeFormat or Digits, and the MPS forms wrap its result. Finite and Digits prepare the plain
 * digits into which the culture's marks are then inserted.
 */
#include "engine/base/Currency.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/device/System.h"
#include "engine/scene/World.h"

namespace engine::Currency {
namespace {

struct Rung {
    double threshold;
    const char* suffix;
};
// Must stay in descending order, because KiloFormat takes the first rung that the amount reaches.
constexpr std::array<Rung, 16> Ladder{{{1e51, "am"},
                                       {1e48, "al"},
                                       {1e45, "ak"},
                                       {1e42, "aj"},
                                       {1e39, "ai"},
                                       {1e36, "ah"},
                                       {1e33, "ag"},
                                       {1e30, "af"},
                                       {1e27, "ae"},
                                       {1e24, "ad"},
                                       {1e21, "ac"},
                                       {1e18, "ab"},
                                       {1e15, "aa"},
                                       {1e12, "T"},
                                       {1e9, "B"},
                                       {1e6, "M"}}};

const NumberCulture& Culture() {
    return TheDevice().system.Info().culture;
}

// Infinities become the largest double and NaN becomes 0, so the callers that insert marks get
// digits and not "inf" or "nan".
double Finite(double num) {
    constexpr double Largest = std::numeric_limits<double>::max();
    return std::isnan(num) ? 0 : std::clamp(num, -Largest, Largest);
}

// Halves go away from zero, where the formatter alone would take them to the even neighbour.
std::string Digits(double num) {
    const double whole = std::round(num);
    return fmt::format("{:.0f}", whole == 0 ? 0 : whole);  // never "-0"
}

}  // namespace

std::string KiloFormat(double num) {
    num = Finite(num);
    for (const Rung& rung : Ladder) {
        if (num < rung.threshold) continue;
        // 1234567 is divided by 1000 and rounded to "1235", and the mark before the last three
        // digits makes it 1.235M. Reaching the threshold ensures at least four digits.
        std::string thousandths = Digits(num / (rung.threshold / 1000));
        return thousandths.insert(thousandths.size() - 3, Culture().decimalMark) + rung.suffix;
    }
    return num >= 1000 ? WholeFormat(num) : Digits(num);
}

std::string MPSFormat(double num) {
    return KiloFormat(num) + "/s";
}

std::string MPSFormatAdding(double num) {
    return "+" + MPSFormat(num);
}

std::string WholeFormat(double num) {
    std::string text = Digits(Finite(num));
    const size_t sign = text.front() == '-' ? 1 : 0;
    // Works from the right, so an insertion never shifts the positions still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Starting after the sign prevents "-,123".
    for (size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, Culture().groupSeparator);
    return text;
}

}  // namespace engine::Currency
