/*
 * Tells the seconds since its own construction and the local time in seconds since year 1.
 */
#pragma once

#include "engine/device/Clock.h"

namespace platform {

// 719,162 days of 86,400 seconds.
inline constexpr double SecondsFromYear1To1970 = 62'135'596'800;

class SystemClock : public engine::Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    double LocalSeconds() const override;

private:
    double _startedAt;
};

}  // namespace platform
