#pragma once

#include <vector>

#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"

namespace game {

enum class HAPTIC_PATTERN { Dice, Drums, GameOver, HeartBeats, Laser, PowerOff, Reload, Teleport, Carillon, None };

// Plays haptics while the vibration setting is on.
class GameHapticManager : public engine::Component {
public:
    // The setting. It hides the component's own switch, which must stay on for the cool-down to run.
    bool Enabled() const { return _vibrationEnabled; }
    void SetEnabled(bool enabled) { _vibrationEnabled = enabled; }

    void Play(engine::HapticType type);  // dropped during the cool-down, so that rapid events do not pile up
    void PlayAHAP(int index);            // a HAPTIC_PATTERN; it ignores the cool-down

    std::vector<std::vector<engine::HapticPulse>> DemoItems;  // by HAPTIC_PATTERN
    float m_playCountdown = 0.33f;

private:
    void FirstFrame() override { _playRemaining = m_playCountdown; }
    void FrameStep() override;

    bool _vibrationEnabled = true;
    float _playRemaining = 0;
};

}  // namespace game
