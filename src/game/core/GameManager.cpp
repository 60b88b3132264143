/*
 * Starts the game scene and ties its managers together. The first hub to be created registers
 * itself, collects the managers, loads the tables and the saved state, and looks for the main
 * camera; a second one destroys its own object. The remote configuration reports back through
 * Report, which takes the hub's own share before it tells the managers. Time away is measured at
 * the start and at each resume.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/device/System.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraDirector.h"
#include "engine/graphics/VirtualCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/ColliderHandler.h"
#include "engine/ui/ResourceManager.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/trivia/TriviaManager.h"
#include "game/content/DatabaseManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameOfflineEarningManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameProfileManager.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "game/economy/ExchangeDatabase.h"
#include "game/room/RoomManager.h"
#include "game/services/ATTManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/GameHapticManager.h"
#include "game/services/GamePNManager.h"
#include "game/services/GameReviewManager.h"
#include "game/services/GameSoundManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

constexpr int DefaultFrameRate = 60;
// A hundred years of 365 days, in seconds: 3,153,600,000, more than a 32-bit int holds.
constexpr double LongestAbsence = 100 * 365 * 86400.0;

struct FirstHub {
    GameManager* hub = nullptr;
};

void SetFrameRate(int framesPerSecond) {
    engine::Display& display = engine::TheDevice().display;
    display.vSyncCount = 0;
    display.targetFrameRate = framesPerSecond;
}

template <class Manager>
void Take(const engine::Object& hub, Manager*& slot) {
    slot = hub.Get<Manager>();
    // Failing here lets the accessors dereference their pointers unchecked.
    if (!slot) throw std::logic_error("The hub's object lacks one of its managers");
}

}  // namespace

// Defined here, where the types behind the unique_ptr members are complete, as the header only
// declares them.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

bool GameManager::Exists() {
    return engine::RunState<FirstHub>().hub;
}

GameManager& GameManager::Instance() {
    // Needs a live hub; where there may be none, ask Exists() first.
    return *engine::RunState<FirstHub>().hub;
}

engine::Camera* GameManager::MainCamera() const {
    return _mainCamera;
}

void GameManager::Created() {
    if (Exists()) {
        Owner().Destroy();
        // Keeps a second hub from loading the save again or replacing the first.
        return;
    }
    // Set before the managers are taken and the data is loaded, because any Hub() call made
    // meanwhile dereferences this pointer.
    engine::RunState<FirstHub>().hub = this;
    TakeManagers();
    LoadData();

    // Searched for, because no camera is running yet while the scene is being created.
    for (engine::Camera* camera : engine::FindComponents<engine::Camera>())
        if (camera->isMain && !_mainCamera) _mainCamera = camera;
    if (_mainCamera) _cameraDirector = _mainCamera->Owner().Get<engine::CameraDirector>();
}

void GameManager::TakeManagers() {
    Take(Owner(), _menu);
    _save = &SaveManager::Instance();
    Take(Owner(), _att);
    Take(Owner(), _sound);
    Take(Owner(), _haptic);
    Take(Owner(), _analytics);
    Take(Owner(), _ads);
    Take(Owner(), _tutorial);
    Take(Owner(), _database);
    Take(Owner(), _room);
    Take(Owner(), _pooling);
    Take(Owner(), _notifications);
    Take(Owner(), _offlineEarning);
    _resources = std::make_unique<engine::ResourceManager>();
    Take(Owner(), _live);
    // The game:: is needed because the accessor of the same name hides the class here.
    _exchange = std::make_unique<game::ExchangeDatabase>();
    Take(Owner(), _review);
    Take(Owner(), _trivia);
    Take(Owner(), _profile);
    Take(Owner(), _minigames);
    Take(Owner(), _event);
    // Last, as its reports go to the managers taken above.
    _config = std::make_unique<game::GameConfigManager>([this](bool isOnline) { Report(isOnline); });
}

void GameManager::LoadData() {
    _database->Load();
    // Must come before MeasureOfflineTime, which reads the state's EndPlayTime.
    _state = &_save->LoadGame();
    _save->UpdateComponentDependence();
    MeasureOfflineTime();
    _database->LoadEpic();
    _database->LoadMission();
    _database->LoadInterview();
}

void GameManager::FirstFrame() {
    if (!_frameRateConfigured) SetFrameRate(DefaultFrameRate);  // a report can come before the first frame
}

void GameManager::Resumed() {
    MeasureOfflineTime();
    _state->Resume();
}

void GameManager::Destroyed() {
    GameManager*& first = engine::RunState<FirstHub>().hub;
    // A second hub being destroyed must leave the first one registered.
    if (first == this) first = nullptr;
}

// The player can set the wall clock to anything.
void GameManager::MeasureOfflineTime() {
    const double away = engine::TheDevice().clock.LocalSeconds() - _state->EndPlayTime;
    // Leaving at 1000 and returning at 4600 gives 3600 seconds; a clock set back to 400 gives 0.
    _offlineTimeSeconds = std::clamp(away, 0.0, LongestAbsence);
}

void GameManager::Report(bool isOnline) {
    RemoteConfigUpdate(isOnline);
    // The profile, notifications, offline earning and tutorial get false even for an online
    // report.
    _profile->RemoteConfigUpdate(false);
    _database->RemoteConfigUpdate(isOnline);
    _ads->RemoteConfigUpdate(isOnline);
    _notifications->RemoteConfigUpdate(false);
    _offlineEarning->RemoteConfigUpdate(false);
    _menu->RemoteConfigUpdate(isOnline);
    _exchange->RemoteConfigUpdate(isOnline);
    _att->RemoteConfigUpdate(isOnline);
    _trivia->RemoteConfigUpdate(isOnline);
    _minigames->RemoteConfigUpdate(isOnline);
    _event->RemoteConfigUpdate(isOnline);
    _tutorial->RemoteConfigUpdate(false);
}

void GameManager::RemoteConfigUpdate(bool isOnline) {
    // Analytics starts here, before the other managers hear of the report.
    if (!isOnline) {
        _analytics->InitAnalyticsEvent();
        _analytics->GameStart(game::ATTManager::Status(), 1);
    }
    const engine::Json config = _config->GetValueJson("config_game");
    // A missing, zero or negative value leaves the frame rate alone.
    if (const int fps = config["fps"].Int(); fps > 0) {
        SetFrameRate(fps);
        _frameRateConfigured = true;
    }
    const engine::SystemInfo& system = engine::TheDevice().system.Info();
    // The text lists app versions: with "1.4.0,1.4.1" version 1.4.1 has cheats, and a later report
    // without it turns them off.
    _isCheatEnable = engine::Contains(config["cheat"].Text(), system.appVersion);
    _menu->ShowFps(engine::Contains(config["showFps"].Text(), system.appVersion) || system.isEditor);
}

void GameManager::GameReset() {
    _room->LeaveRoom();
    // Otherwise the new game would still see the old absence.
    _offlineTimeSeconds = 0;
    _state->Reset();
    // Saved right after the reset, so the new state is handed to the save before the room
    // restarts.
    _save->SaveGame();
    _menu->AddGem(0);  // refreshes the counter
    _room->Restart();
}

void GameManager::ShowMinigames(int gameIdx) {
    if (_minigames->ForceShow(gameIdx)) _menu->ShowNewMail();
}

engine::Object* GameManager::GetCurrentVirtualCamera() const {
    // The answer is null without a main camera, a director on it or an active virtual camera.
    const engine::VirtualCamera* active = _cameraDirector ? _cameraDirector->ActiveVirtualCamera() : nullptr;
    return active ? &active->Owner() : nullptr;
}

bool GameManager::IsButtonPressed() const {
    return engine::ColliderHandler::IsButtonPressed(_menu->UIRaycaster());
}

}  // namespace game
