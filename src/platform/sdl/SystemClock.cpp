#include "platform/sdl/SystemClock.h"

#include <ctime>

namespace platform {
namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

// The boot clock, unlike the monotonic one, goes on while the machine sleeps.
SystemClock::SystemClock() : _startedAt(Read(CLOCK_BOOTTIME)) {}

double SystemClock::RealSeconds() const {
    return Read(CLOCK_BOOTTIME) - _startedAt;
}

double SystemClock::LocalSeconds() const {
    const double now = Read(CLOCK_REALTIME);
    const auto whole = static_cast<time_t>(now);
    tm local{};
    localtime_r(&whole, &local);
    return SecondsFromYear1To1970 + now + static_cast<double>(local.tm_gmtoff);
}

}  // namespace platform
