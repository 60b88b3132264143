/*
 * Shows three saved settings as sliders and flips them on a click. Init copies the saved values
 * into the sliders; a click writes the opposite value to the game state first and then moves the
 * slider to match. Only the music click also calls the sound manager here. The name and reset
 * clicks pass straight on to the menu manager and the hub.
 */
#include "game/ui/SettingMenu.h"

#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/GameSoundManager.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float MusicFadeSeconds = 0.5f;

void ShowSwitch(engine::Slider* slider, bool on) {
    // A slider that is not set is skipped, so the setting still changes without one.
    if (slider) slider->SetValue(on ? slider->maxValue : slider->minValue);
}

}  // namespace

void SettingMenu::Init() {
    const GameState& state = Hub().GameState();
    ShowSwitch(music, state.MusicSetting());
    ShowSwitch(sound, state.SoundSetting());
    ShowSwitch(vibration, state.VibrationSetting());
}

void SettingMenu::OnBack() {
    // Keeps a repeated back press during the exit from reporting to analytics twice.
    if (IsMovingOff()) return;
    Hub().MenuManager().DisplayMakeoverMenu();
    Hub().GameAnalyticsManager().UISetting();
}

void SettingMenu::MusicClicked() {
    const bool on = !Hub().GameState().MusicSetting();
    Hub().GameState().SetMusicSetting(on);
    ShowSwitch(music, on);
    if (on)
        Hub().GameSoundManager().PlayBackgroundMusic();
    else
        Hub().GameSoundManager().StopAllBackgroundMusic(MusicFadeSeconds);
}

void SettingMenu::SoundClicked() {
    GameState& state = Hub().GameState();
    state.SetSoundSetting(!state.SoundSetting());
    ShowSwitch(sound, state.SoundSetting());
}

void SettingMenu::VibrationClicked() {
    GameState& state = Hub().GameState();
    state.SetVibrationSetting(!state.VibrationSetting());
    ShowSwitch(vibration, state.VibrationSetting());
}

void SettingMenu::EditNameClicked() {
    Hub().MenuManager().DisplayInputPopup(true);
}

void SettingMenu::ResetProfile() {
    Hub().GameReset();
}

}  // namespace game
