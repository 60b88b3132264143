/*
 * Looks up which haptic belongs to an event and forwards it to the haptic manager, where the
 * setting and the cool-down are applied. Events with no entry stay silent.
 */
#include "game/services/HapticHandler.h"

#include <algorithm>
#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"

namespace game {

void HapticHandler::Created() {
    // The button is optional; without one, only creation and activation can trigger a haptic.
    if (auto* button = Owner().GetBelow<engine::Button>()) button->onFeedback.Add(*this, &HapticHandler::ButtonClicked);
    PlayHaptic(EVENT_PLAY::AWAKE);
}

void HapticHandler::PlayHaptic(EVENT_PLAY kind) {
    if (const auto pattern = m_hapticPatternData.find(kind); pattern != m_hapticPatternData.end())
        PlayPattern(pattern->second);
    else if (const auto preset = m_hapticData.find(kind); preset != m_hapticData.end())
        PlayPreset(preset->second);
}

void HapticHandler::Play(std::string_view typeName) {
    constexpr std::array<std::string_view, 9> Names{"Selection",   "Success",     "Warning",
                                                    "Failure",     "LightImpact", "MediumImpact",
                                                    "HeavyImpact", "RigidImpact", "SoftImpact"};
    // The position in Names is cast to the enum, so both must keep the same order: "Warning" is at
    // 2 and becomes HapticType 2. An unknown name plays nothing.
    const auto* named = std::ranges::find(Names, typeName);
    if (named != Names.end()) PlayPreset(static_cast<engine::HapticType>(named - Names.begin()));
}

void HapticHandler::PlayPreset(engine::HapticType type) {
    // A widget may exist without the game manager, so this is tested before Hub() is used.
    if (GameManager::Exists()) Hub().GameHapticManager().Play(type);
}

void HapticHandler::PlayPattern(HAPTIC_PATTERN pattern) {
    if (GameManager::Exists()) Hub().GameHapticManager().PlayAHAP(static_cast<int>(pattern));
}

}  // namespace game
