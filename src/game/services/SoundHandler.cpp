/*
 * Picks one clip at random from the list kept for a moment in its widget's life and hands it to
 * the sound manager, as background music or as a UI sound.
 */
#include "game/services/SoundHandler.h"

#include "engine/base/MathUtils.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/GameSoundManager.h"

namespace game {

void SoundHandler::Created() {
    if (auto* button = Owner().GetBelow<engine::Button>()) button->onFeedback.Add(*this, &SoundHandler::ButtonClicked);
    PlayRandomSound(SOUND_PLAY::AWAKE);
}

void SoundHandler::PlayRandomSound(SOUND_PLAY kind) {
    const auto list = m_soundData.find(kind);
    if (!GameManager::Exists() || list == m_soundData.end() || list->second.empty()) return;

    const SoundData& sound = list->second[engine::MathUtils::RandomIndex(list->second.size())];
    // The default CLICKED list holds one entry without a clip, so a handler left as it is stays
    // silent.
    if (sound.audio.empty()) return;
    if (sound.music)
        Hub().GameSoundManager().PlayBackgroundMusic(sound.audio, sound.audioVolume, sound.loop);
    else
        Hub().GameSoundManager().PlayUISoundByAudioClip(sound.audio, sound.audioVolume);
}

}  // namespace game
