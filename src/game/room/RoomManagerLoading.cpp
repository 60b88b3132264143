/*
 * Changes the customer's room scene and sets the room up once the scene is in. A change leaves the
 * current room, then notes the wanted scene in _sceneRequested, which a single routine works off
 * behind the loading overlay. When no request is left, PostLoadRoomScene collects the scene's
 * roots, looks up the cameras and scenery of the rooms, refreshes the economy tables and begins
 * the chapter.
 */
#include "engine/animation/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/LoadingOverlay.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/GameSoundManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float OverlaySeconds = 0.5f;
constexpr float ProfileDelay = 3;

engine::SceneList& Scenes() {
    return engine::World::Current().Scenes();
}

// Without a camera node for the room, its camera references become null rather than keep those of
// the scene before. archiveRef gets one entry per archiveName, whether or not the object is found.
void MapRoom(FocusingData& room, const engine::Object* cameras) {
    const engine::Object* node = cameras ? cameras->Child(RoomName(room.room)) : nullptr;
    const auto child = [&](std::string_view name) { return node ? node->Child(name) : nullptr; };
    room.cameraUI = child("ui");
    room.cameraFull = child("full");
    room.cameraMini = child("mini");
    room.cameraTexting = child("texting");
    room.cameraBackdrop = child("Backdrop") ? child("Backdrop")->Get<engine::Animator>() : nullptr;
    room.iconPoint = child("IconPoint");
    room.archiveRef.clear();
    for (const std::string& name : room.archiveName) room.archiveRef.emplace_back(engine::Find(name));
}

}  // namespace

void RoomManager::StoryChanged(const std::string& customer) {
    if (!MainDatabase::ExistCustomer(customer) || !Scenes().Exists(customer)) return;
    // Reported even when the current customer is picked again, which changes nothing else.
    Hub().GameAnalyticsManager().UIStoryChoose(customer);
    if (customer == Customer()) return;
    // Leaving comes before SetCustomer, so the cleanup runs while the game state still names the
    // old customer.
    LeaveRoom();
    Hub().GameState().SetCustomer(customer);
    LoadRoomScene(customer, false);
}

void RoomManager::Restart() {
    LeaveRoom();
    LoadRoomScene(Customer(), false);
}

void RoomManager::LeaveRoom() {
    // A second call before the next setup, such as a Restart during a load, stops here and counts
    // no further visit.
    if (!std::exchange(_roomLoaded, false)) return;
    Hub().GameTutorialManager().LeaveCustomer();
    HideNPC();
    CleanAllRoomData();
    ++_visit;
    _flow = Flow::None;
    _awaitsSecondDate = _toDisplayNewShow = false;
    GameMiniManager::SetShowDating2(false);
}

void RoomManager::LoadRoomScene(const std::string& name, bool firstStart) {
    _sceneRequested = name;
    _firstStart = firstStart;
    // A running routine finds the new name by itself when the scene in hand is done. Later
    // requests overwrite earlier ones: if B and then C are asked for while A loads, only C
    // follows.
    if (!_loading.IsRunning()) _loading = StartRoutine(LoadRequestedScenes());
}

// The old room stays until the new one is there, unless both have the same name: then nothing could tell them apart.
engine::Routine RoomManager::LoadRequestedScenes() {
    LoadingOverlay::Instance().Show();
    co_await engine::Seconds(OverlaySeconds);
    while (!_sceneRequested.empty()) {
        // The request is emptied as it is taken, so the loop ends unless another one arrives
        // during the loading below.
        const std::string name = std::exchange(_sceneRequested, {});
        const std::string old = std::exchange(_sceneLoaded, name);
        if (old == name)
            for (const auto job = Scenes().Unload(old); !job->done;) co_await engine::NextFrame();
        for (const auto job = Scenes().Load(name, engine::LoadSceneMode::Additive); !job->done;)
            co_await engine::NextFrame();
        if (!old.empty() && old != name)
            for (const auto job = Scenes().Unload(old); !job->done;) co_await engine::NextFrame();
    }
    // Cleared before the setup: a scene asked for from there must start a new routine, as this
    // loop has already ended and would not see it.
    _loading = {};
    LoadingOverlay::Instance().Hide();
    PostLoadRoomScene(_firstStart);
}

void RoomManager::PostLoadRoomScene(bool firstStart) {
    MenuManager& menus = Hub().MenuManager();
    _rootSceneObjects.clear();
    if (const engine::Scene* scene = Scenes().Loaded(_sceneLoaded))
        _rootSceneObjects.assign(scene->Roots().begin(), scene->Roots().end());
    menus.PostLoadScene();
    // With no room in view, RoomUpdate picks one to open instead of refreshing the last scene's
    // choice.
    _currentRoomView = Room::None;

    // Has to precede RoomUpdate, which switches the cameras and scenery that are looked up here.
    MapRoomScene();
    EconomyCustomDatabase::Init();
    Hub().GameMiniManager().Init();
    for (const auto& tab : _economyDatabases) {
        tab->ClearData();
        tab->UpdateDatabase();
    }
    // Both marks are raised so that the next CheckProgress looks at the milestone and at the whole
    // catalogue of the new room.
    _roomLoaded = _dirty = _milestoneUpdate = true;
    _rebuildPending = false;
    if (_showRoom) RoomUpdate();
    menus.UpdateMilestoneGroup();
    if (!firstStart) {
        // The last customer may have been left from the living room, or in the middle of a cut scene.
        menus.DisplayGroup(VISIBLE_GROUP_TYPE::home, false, false, false);
        menus.DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, true, false);
    }

    if (engine::TheDevice().preferences.Has(TutorialKeys::StoryScreen(0))) return BeginChapter(firstStart);
    menus.DisplayStoryPopup(0, InThisRoom([this, firstStart] { BeginChapter(firstStart); }));
}

void RoomManager::MapRoomScene() {
    const engine::Object* cameras = engine::Find("RoomCamera");
    for (FocusingData& room : cameraFocusing) MapRoom(room, cameras);
    MapLivingRoom();
}

void RoomManager::BeginChapter(bool firstStart) {
    Hub().GameTutorialManager().CheckingToStart();
    if (firstStart)
        engine::Timer::DelayedCall(
            ProfileDelay, [this] { UpdateFpsProfile(); }, this);
    else if (TabsFinished() && Hub().GameState().RevealViewed())
        Hub().MenuManager().PlayReveal();
    Hub().GameSoundManager().PlayBackgroundMusic();
}

void RoomManager::FadeLoading(float duration) {
    LoadingOverlay::Instance().Fade(duration);
}

// Hiding remembers which roots were active, and showing brings back just those, so a root that was
// already off stays off. The list is rebuilt at each hide, so a show belongs between two hides.
void RoomManager::ShowSceneObjects(bool value) {
    if (!value) {
        _rootVisibleSceneObjects.clear();
        for (const auto& root : _rootSceneObjects)
            if (engine::IsActive(root)) _rootVisibleSceneObjects.push_back(root);
    }
    for (const auto& root : _rootVisibleSceneObjects) engine::SetActive(root, value);
}

}  // namespace game
