/*
 * Owns the GameState and its file. Instance makes the component among the persistent objects; Init
 * builds a new game's state and lays the file over it, and later calls answer the same state.
 * FrameStep then runs the state and saves at intervals. A file that cannot be read is renamed
 * before anything is written in its place.
 */
#include "game/core/SaveManager.h"

#include <fmt/core.h>

#include "engine/base/LoggingUtils.h"
#include "engine/device/Clock.h"
#include "engine/device/Storage.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/SaveFormat.h"

namespace game {
namespace {

using engine::TheDevice;
using namespace engine::LoggingUtils;

constexpr float SaveInterval = 3;
constexpr const char* SaveFileName = "/game-save.json";

// To game-save.json.bad, then .bad.1 and so on, where the player or a later version may yet make something of it.
bool SetSaveAside() {
    engine::Storage& storage = TheDevice().storage;
    if (!storage.Exists(SaveFileName)) return true;
    std::string name = fmt::format("{}.bad", SaveFileName);
    for (int number = 1; storage.Exists(name); ++number) name = fmt::format("{}.bad.{}", SaveFileName, number);
    return storage.Rename(SaveFileName, name);
}

}  // namespace

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

SaveManager& SaveManager::Instance() {
    auto& instance = engine::RunState<engine::Handle<SaveManager>>();
    if (!instance) {
        instance = engine::World::Current().Scenes().Persistent().AddRoot("SaveManager").Add<SaveManager>();
        instance->Init();
    }
    return *instance;
}

GameState& SaveManager::Init() {
    if (_state) return *_state;
    _state = std::make_unique<GameState>(TheDevice().clock.LocalSeconds());
    if (!TheDevice().storage.Exists(SaveFileName))
        LOGI("Game save not found, starting a new game!");
    else if (!ReadFile())
        _unreadableFileInPlace = !SetSaveAside();
    return *_state;
}

bool SaveManager::ReadFile() {
    LOGI("Loading game save : " + GetGameSavePath());
    // Stands when Read gives no text, as ReadSave, which would set the reason, is then not called.
    std::string error = "the file cannot be opened";
    const auto text = TheDevice().storage.Read(SaveFileName);
    if (text && ReadSave(*text, *_state, &error)) return true;
    LOGE("Faled to load saved game due to: " + error);
    return false;
}

GameState& SaveManager::LoadGame() {
    Init().Init(TheDevice().system.Info().appVersion);
    return *_state;
}

void SaveManager::UpdateComponentDependence() {
    GameState& state = Init();
    state.SetVibrationSetting(state.VibrationSetting());
    state.SetMusicSetting(state.MusicSetting());
    state.SetSoundSetting(state.SoundSetting());
}

void SaveManager::SaveGame() {
    // While the unreadable file could not be moved, each save tries again and gives up on failure,
    // so that file is not overwritten.
    if (_unreadableFileInPlace && !SetSaveAside()) return;
    _unreadableFileInPlace = false;
    if (!TheDevice().storage.Write(SaveFileName, WriteSave(Init()))) LOGE("Could not write " + GetGameSavePath());
}

std::string SaveManager::GetGameSavePath() const {
    return TheDevice().storage.Folder() + SaveFileName;
}

void SaveManager::FrameStep() {
    // Until a GameManager exists no time is counted and no save falls due here, though Init may
    // have read the file already.
    if (!GameManager::Exists() || !_state) return;
    _state->Update();
    _sinceLastSave += engine::Time().delta;
    if (_sinceLastSave < SaveInterval) return;
    // Keeps the remainder, so 3.02 leaves 0.02 and the saves do not drift; after one step of 7
    // seconds, 4 remain and the next frame saves again.
    _sinceLastSave -= SaveInterval;
    SaveGame();
}

}  // namespace game
