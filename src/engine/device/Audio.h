#pragma once

#include <string_view>

#include "engine/device/Device.h"

namespace engine {

// A clip's name is its file under assets/sounds/ without ".ogg". One track of music plays at a time.
class Audio : public Service {
public:
    // Answers the track's id. Asking for the clip that is playing lets it play on.
    virtual int PlayMusic(std::string_view clip, float volume, bool loop) = 0;
    virtual void StopMusic(int track, float fadeOutSeconds) = 0;  // nothing when another track has replaced it
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void PlayEffect(std::string_view clip, float volume) = 0;
};

}  // namespace engine
