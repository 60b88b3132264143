#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/device/AssetFiles.h"
#include "engine/device/Audio.h"

namespace platform {

// Plays the sounds of the assets; without an audio device it plays nothing. A missing or damaged clip throws
// engine::AssetError.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(const engine::AssetFiles& assets);
    ~SdlAudio() override;

    int PlayMusic(std::string_view clip, float volume, bool loop) override;
    void StopMusic(int track, float fadeOutSeconds) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void PlayEffect(std::string_view clip, float volume) override;

    void SetInBackground(bool inBackground);

private:
    std::string ReadClip(std::string_view clip) const;
    Mix_Chunk* Effect(std::string_view clip);
    void FreeMusic();
    void ApplyMusicPause() const;

    const engine::AssetFiles& _assets;
    bool _open = false;
    std::map<std::string, Mix_Chunk*, std::less<>> _effects;
    Mix_Music* _music = nullptr;
    std::string _musicClip;
    std::string _musicBytes;  // streamed from while it plays
    int _track = 0;
    bool _musicPaused = false;
    bool _inBackground = false;
};

}  // namespace platform
