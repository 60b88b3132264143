#pragma once

#include "game/ui/Menu.h"

namespace engine {
class Slider;
}

namespace game {

// The settings screen. Its sliders serve as switches: at their maximum for on, at their minimum for off.
class SettingMenu : public Menu {
public:
    void Init() override;
    void OnBack() override;

    void MusicClicked();
    void SoundClicked();
    void VibrationClicked();
    void EditNameClicked();
    void ResetProfile();

    engine::Handle<engine::Slider> music;
    engine::Handle<engine::Slider> sound;
    engine::Handle<engine::Slider> vibration;
};

}  // namespace game
