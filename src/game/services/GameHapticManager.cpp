/*
 * Lets a haptic through to the device when the setting, and for presets the cool-down, allow it.
 */
#include "game/services/GameHapticManager.h"

#include "engine/scene/World.h"

namespace game {

void GameHapticManager::FrameStep() {
    // Falls below zero while idle, which is harmless as Play only tests for more than zero.
    _playRemaining -= engine::Time().delta;
}

void GameHapticManager::Play(engine::HapticType type) {
    if (!_vibrationEnabled || _playRemaining > 0) return;
    engine::TheDevice().haptics.PlayPreset(type);
    _playRemaining = m_playCountdown;
}

void GameHapticManager::PlayAHAP(int index) {
    if (_vibrationEnabled && index >= 0 && index < std::ssize(DemoItems))
        engine::TheDevice().haptics.PlayPattern(DemoItems[static_cast<size_t>(index)]);
}

}  // namespace game
