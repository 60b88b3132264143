#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

struct SoundAudioControls {
    std::string audioclip;
    std::optional<int> audio;  // the track, once it plays
};

// The switchboard for music and effects, which obeys the two settings. A clip is a name under assets/sounds/.
class GameSoundManager : public engine::Component {
public:
    bool MusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabled(bool enabled) { _musicEnabled = enabled; }
    bool SfxEnabled() const { return _sfxEnabled; }
    void SetSfxEnabled(bool enabled) { _sfxEnabled = enabled; }

    void PlayBackgroundMusic();  // the room's
    void PlayBackgroundMusic(std::string_view clip, float volume, bool loop);
    void StopAllBackgroundMusic(float fadeOutSeconds);
    void PauseMusic();
    void ResumeMusic();

    void PlayUISoundByAudioClip(std::string_view clip, float volume = 1);
    void PlaySfxByName(std::string_view name);  // only a clip that the scene lists or that has been played

    SoundAudioControls musicControl;
    std::vector<SoundAudioControls> sfxControl;

private:
    void FirstFrame() override;

    bool _musicEnabled = true;
    bool _sfxEnabled = true;
    std::map<std::string, SoundAudioControls, std::less<>> _sfx;
};

}  // namespace game
