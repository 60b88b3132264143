#pragma once

#include <cstdint>

#include "engine/device/Device.h"

namespace engine {

// The run's random numbers. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    int Range(int min, int maxExclusive);  // min when the two are equal; the bounds may come in either order
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace engine
