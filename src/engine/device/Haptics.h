#pragma once

#include <vector>

#include "engine/device/Device.h"

namespace engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

// One stretch of a rumble waveform; the strengths run from 0 to 1.
struct HapticPulse {
    float seconds = 0;
    float low = 0;
    float high = 0;
};

class Haptics : public Service {
public:
    virtual void PlayPreset(HapticType type) = 0;
    virtual void PlayPattern(const std::vector<HapticPulse>& pattern) = 0;
};

}  // namespace engine
