#pragma once

#include "engine/device/Device.h"

namespace engine {

class Clock : public Service {
public:
    virtual double RealSeconds() const = 0;   // since start-up; never steps back, and counts the time asleep
    virtual double LocalSeconds() const = 0;  // the local wall clock, since year 1
};

// A clock that moves only when told to.
class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(double localSeconds = 63'900'000'000) : _localAtStart(localSeconds) {}

    void Advance(double seconds) { _real += seconds; }
    void ShiftWallClock(double seconds) { _localAtStart += seconds; }

    double RealSeconds() const override { return _real; }
    double LocalSeconds() const override { return _localAtStart + _real; }

private:
    double _localAtStart;
    double _real = 0;
};

}  // namespace engine
