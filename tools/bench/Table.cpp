/*
 * Prints each result at once as a row of a Markdown table and remembers whether all limits held.
 * Add and AddFrames judge the numbers, and Print writes the row. On a walk the numbers are
 * ignored, and only a missing view counts as a failure.
 */
#include "bench/Table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace bench {
namespace {

constexpr double MedianLimit = 16.7;
constexpr double SlowLimit = 33;

}  // namespace

void Table::PrintHead() {
    fmt::print("| what | measured | limit | holds |\n|---|---|---|---|\n");
}

void Table::Add(std::string_view what, double measured, double limit, std::string_view unit) {
    // The comparison uses the unrounded value: 100.04 against 100 prints as 100.0 and still fails.
    Print(what, fmt::format("{:.1f} {}", measured, unit), fmt::format("{:g} {}", limit, unit), measured <= limit);
}

void Table::AddFrames(std::string_view what, std::vector<double> milliseconds) {
    const std::string row = fmt::format("Drawn frame, median / 99th percentile: {}", what);
    if (milliseconds.empty()) return AddMissing(row, "no frame was drawn outside loading");
    std::ranges::sort(milliseconds);
    // Of 600 sorted frames these are numbers 300 and 594, counted from zero. A single frame serves
    // as both.
    const double median = milliseconds.at(milliseconds.size() / 2);
    const double slow = milliseconds.at(milliseconds.size() * 99 / 100);
    Print(row, fmt::format("{:.1f} / {:.1f} ms", median, slow), fmt::format("{:g} / {:g} ms", MedianLimit, SlowLimit),
          median <= MedianLimit && slow <= SlowLimit);
}

void Table::AddMissing(std::string_view what, std::string_view why) {
    if (_walk) {
        _allHold = false;
        fmt::print(stderr, "not reached: {} ({})\n", what, why);
        return;
    }
    Print(what, fmt::format("not measured: {}", why), "", false);
}

void Table::Print(std::string_view what, std::string_view measured, std::string_view limit, bool holds) {
    if (_walk) {
        fmt::print("reached: {}\n", what);
        std::fflush(stdout);
        return;
    }
    _allHold &= holds;
    fmt::print("| {} | {} | {} | {} |\n", what, measured, limit, holds ? "yes" : "**no**");
    // Process ends a child with _exit, which would drop a row still in the buffer.
    std::fflush(stdout);
}

}  // namespace bench
