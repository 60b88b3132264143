/*
 * Declares a component that ties haptics to moments in a widget's life. The constructors fill one
 * of two maps, and the engine's callbacks and the button's click look their event up there through
 * PlayHaptic. The named Play methods skip the maps and play at once, which suits callers that have
 * no event to report.
 */
#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/services/GameHapticManager.h"

namespace game {

// The keys of both maps; AWAKE is played from Created, ENABLED from Activated.
enum class EVENT_PLAY { AWAKE, CLICKED, ENABLED };

// Plays a haptic when its widget is created, shown or clicked:
//     widget.Add<HapticHandler>(EVENT_PLAY::CLICKED, engine::HapticType::Selection);
class HapticHandler : public engine::Component {
public:
    // Leaves both maps empty, so no event plays anything until an entry is added.
    HapticHandler() = default;
    // Sets one event; further events can be added to the maps afterwards.
    HapticHandler(EVENT_PLAY kind, engine::HapticType type) : m_hapticData{{kind, type}} {}
    HapticHandler(EVENT_PLAY kind, HAPTIC_PATTERN pattern) : m_hapticPatternData{{kind, pattern}} {}

    void PlayHaptic(EVENT_PLAY kind);  // a pattern wins over a preset
    // Bound to the button's feedback in Created, but it can be called directly as well.
    void ButtonClicked() { PlayHaptic(EVENT_PLAY::CLICKED); }
    void Play(std::string_view typeName);  // "LightImpact"

    // Presets pass through the manager's cool-down, so one that follows another too quickly is
    // dropped.
    void PlaySelection() { PlayPreset(engine::HapticType::Selection); }
    void PlaySuccess() { PlayPreset(engine::HapticType::Success); }
    void PlayWarning() { PlayPreset(engine::HapticType::Warning); }
    void PlayFailure() { PlayPreset(engine::HapticType::Failure); }
    void PlayLightImpact() { PlayPreset(engine::HapticType::LightImpact); }
    void PlayMediumImpact() { PlayPreset(engine::HapticType::MediumImpact); }
    void PlayHeavyImpact() { PlayPreset(engine::HapticType::HeavyImpact); }
    void PlayRigidImpact() { PlayPreset(engine::HapticType::RigidImpact); }
    void PlaySoftImpact() { PlayPreset(engine::HapticType::SoftImpact); }

    // Patterns are not held back by the cool-down, and they need an entry in the manager's
    // DemoItems.
    void PlayDice() { PlayPattern(HAPTIC_PATTERN::Dice); }
    void PlayDrums() { PlayPattern(HAPTIC_PATTERN::Drums); }
    void PlayGameOver() { PlayPattern(HAPTIC_PATTERN::GameOver); }
    void PlayHeartBeats() { PlayPattern(HAPTIC_PATTERN::HeartBeats); }
    void PlayLaser() { PlayPattern(HAPTIC_PATTERN::Laser); }
    void PlayPowerOff() { PlayPattern(HAPTIC_PATTERN::PowerOff); }
    void PlayReload() { PlayPattern(HAPTIC_PATTERN::Reload); }
    void PlayTeleport() { PlayPattern(HAPTIC_PATTERN::Teleport); }
    void PlayCarillon() { PlayPattern(HAPTIC_PATTERN::Carillon); }

    std::map<EVENT_PLAY, engine::HapticType> m_hapticData;
    // If an event stands in both maps, only this one is used.
    std::map<EVENT_PLAY, HAPTIC_PATTERN> m_hapticPatternData;

private:
    void Created() override;
    void Activated() override { PlayHaptic(EVENT_PLAY::ENABLED); }
    static void PlayPreset(engine::HapticType type);
    static void PlayPattern(HAPTIC_PATTERN pattern);
};

}  // namespace game
