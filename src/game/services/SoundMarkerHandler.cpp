/*
 * Turns an animation marker named "Sound" into a UI sound, with its argument as the clip, and
 * ignores other names.
 */
#include "game/services/SoundMarkerHandler.h"

#include "game/core/GameManager.h"
#include "game/services/GameSoundManager.h"

namespace game {

void SoundMarkerHandler::AnimationEvent(std::string_view name, std::string_view argument) {
    if (name == "Sound" && GameManager::Exists()) Hub().GameSoundManager().PlayUISoundByAudioClip(argument);
}

}  // namespace game
