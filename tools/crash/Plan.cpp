#include "crash/Plan.h"

#include <fmt/core.h>

namespace crash {

Plan Plan::Draw(std::mt19937_64& random) {
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    Plan plan;
    if (between(1, 6) == 1) {
        plan.anyMoment = std::chrono::milliseconds(between(300, 10'000));
        return plan;
    }
    plan.write = between(1, 3);
    plan.step = static_cast<Step>(between(0, StepCount - 1));
    // A write of the save takes about a millisecond, most of it in the flush.
    plan.delay = std::chrono::microseconds(between(0, 2'000));
    return plan;
}

std::string Plan::Describe() const {
    if (anyMoment) return fmt::format("at {:.3f} s", anyMoment->count() / 1000.0);
    return fmt::format("{} µs after write {} was {}", delay.count(), write, NameOf(step));
}

}  // namespace crash
