/*
 * Sends music and effects to the device's audio if the matching setting is on. The settings are
 * tested when a sound starts, so switching one off does not by itself end what is playing. Effects
 * share one table of known clips, filled on the first frame and by later use.
 */
#include "game/services/GameSoundManager.h"

#include "engine/device/Audio.h"
#include "engine/scene/World.h"

namespace game {
namespace {

engine::Audio& Audio() {
    return engine::TheDevice().audio;
}

}  // namespace

void GameSoundManager::FirstFrame() {
    // If a clip is listed twice, the last entry stays.
    for (const SoundAudioControls& effect : sfxControl) _sfx[effect.audioclip] = effect;
}

void GameSoundManager::PlayBackgroundMusic() {
    if (_musicEnabled && !musicControl.audioclip.empty())
        musicControl.audio = Audio().PlayMusic(musicControl.audioclip, 1, true);
}

void GameSoundManager::PlayBackgroundMusic(std::string_view clip, float volume, bool loop) {
    if (_musicEnabled) Audio().PlayMusic(clip, volume, loop);
}

void GameSoundManager::StopAllBackgroundMusic(float fadeOutSeconds) {
    if (musicControl.audio) Audio().StopMusic(*musicControl.audio, fadeOutSeconds);
}

void GameSoundManager::PauseMusic() {
    Audio().PauseMusic();
}

void GameSoundManager::ResumeMusic() {
    Audio().ResumeMusic();
}

void GameSoundManager::PlayUISoundByAudioClip(std::string_view clip, float volume) {
    if (clip.empty()) return;
    // Noted even while effects are off, so that PlaySfxByName knows the clip once they are on
    // again.
    if (!_sfx.contains(clip)) _sfx.emplace(clip, SoundAudioControls{std::string(clip)});
    if (_sfxEnabled) Audio().PlayEffect(clip, volume);
}

void GameSoundManager::PlaySfxByName(std::string_view name) {
    if (_sfxEnabled && _sfx.contains(name)) Audio().PlayEffect(name, 1);
}

}  // namespace game
