#pragma once

#include <chrono>
#include <optional>
#include <random>
#include <string>

#include "crash/SaveWatch.h"

namespace crash {

// When one run of the game is killed: a little after a step of one of its save writes, or at any moment.
struct Plan {
    int write = 1;  // counted from the run's start
    Step step = Step::Opened;
    std::chrono::microseconds delay{0};
    std::optional<std::chrono::milliseconds> anyMoment;  // after the start, in place of the above

    static Plan Draw(std::mt19937_64& random);
    std::string Describe() const;
};

}  // namespace crash
