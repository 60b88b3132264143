#pragma once

#include <SDL_haptic.h>

#include <deque>

#include "engine/device/Clock.h"
#include "engine/device/Haptics.h"

namespace platform {

// Rumbles the first motor that the device has, if any.
class SdlHaptics : public engine::Haptics {
public:
    explicit SdlHaptics(const engine::Clock& clock);
    ~SdlHaptics() override;

    void PlayPreset(engine::HapticType type) override;
    void PlayPattern(const std::vector<engine::HapticPulse>& pattern) override;
    void Poll() override;

private:
    const engine::Clock& _clock;
    SDL_Haptic* _motor = nullptr;
    std::deque<engine::HapticPulse> _pulses;
    double _nextPulseAt = 0;
};

}  // namespace platform
