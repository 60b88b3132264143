#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

enum class SOUND_PLAY { AWAKE, CLICKED, ENABLED };

struct SoundData {
    std::string audio;  // the clip
    float audioVolume = 1;
    bool music = false;
    bool loop = false;
};

// Plays one of a list of clips when its widget is created, shown or clicked:
//     widget.Add<SoundHandler>(SOUND_PLAY::CLICKED, "tap");
class SoundHandler : public engine::Component {
public:
    SoundHandler() = default;
    SoundHandler(SOUND_PLAY kind, std::string clip, float volume = 1) {
        m_soundData[kind] = {SoundData{std::move(clip), volume}};
    }

    void PlayRandomSound(SOUND_PLAY kind);
    void ButtonClicked() { PlayRandomSound(SOUND_PLAY::CLICKED); }

    std::map<SOUND_PLAY, std::vector<SoundData>> m_soundData{{SOUND_PLAY::CLICKED, {SoundData{}}}};

private:
    void Created() override;
    void Activated() override { PlayRandomSound(SOUND_PLAY::ENABLED); }
};

}  // namespace game
