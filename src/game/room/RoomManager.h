#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "game/room/FocusingData.h"

namespace engine {
class MeshRenderer;
class Timeline;
}  // namespace engine

namespace game {

class Dataset;
class EconomyDatabase;
class InputHandler;
class MakeoverMenu;

// Owns the current customer's room scene and leads her chapter from milestone to milestone.
class RoomManager : public engine::Component {
public:
    using CameraRoomDictionary = std::vector<FocusingData>;
    static constexpr std::string_view DressupCatalogue = "Cloth";

    // Home, Makeup, Dressup, Main: the order decides which room is picked after a load and after a minigame.
    CameraRoomDictionary cameraFocusing{{Room::Home}, {Room::Makeup}, {Room::Dressup}, {Room::Main}};
    engine::Handle<engine::Object> m_npcObject;
    engine::Handle<engine::Object> m_phoneObject;

    // Questions about the room (RoomManager.cpp).
    const std::string& Customer() const;
    double TotalMoneyPerSecond() const;  // doubled while the boost runs
    double TotalMoneyPerSecondByTask() const;
    int NumberTask() const { return NumberTask(Customer()); }
    int NumberTask(const std::string& customer) const;
    int NumberTaskFinished() const { return NumberTaskFinished(Customer()); }
    int NumberTaskFinished(const std::string& customer) const;
    bool IsOutOfMoney() const;
    FocusingData* Focusing(Room room);  // none for a room that is not in the table
    const FocusingData* Focusing(Room room) const;

    // What goes to every tab (RoomManager.cpp).
    void UpdateTextureItem(const std::string& name);
    void UpdateTextureItemChange(engine::MeshRenderer* renderer, const std::string& name, int choose);
    void SyncTheCustomDatabase();
    void UpdateRoomUnlockedDatabase(bool toUnlock);
    void UpdateDatabaseEconomy();  // the tables were reloaded: rebuilds the tabs as soon as nothing is under way
    void CleanRoom();
    void CleanAllRoomData();
    void UpdateFpsProfile();
    // Keeps step with the room's animations, which stand still in the background and under an ad, and runs on behind
    // other screens. The step is dropped once the room has been left.
    void After(float seconds, engine::Action step);

    // The room scene (RoomManagerLoading.cpp).
    void StoryChanged(const std::string& customer);  // refuses a customer without a chapter
    void LeaveRoom();  // ends all that is under way for the current customer: call it before her state goes
    void Restart();    // after a reset: the current customer's room afresh, also when it is the loaded one
    void LoadRoomScene(const std::string& name, bool firstStart);
    bool IsRoomLoaded() const { return _roomLoaded; }
    void FadeLoading(float duration);
    void ShowSceneObjects(bool value);
    bool ShowRoom() const { return _showRoom; }  // select a room after a load
    void SetShowRoom(bool value) { _showRoom = value; }

    // Rooms and camera views (RoomManagerRooms.cpp).
    Room CurrentRoomView() const { return _currentRoomView; }
    bool IsRoom(Room room) const { return room == _currentRoomView; }
    RoomViewType RoomView() const { return _roomView; }
    void SetRoomView(RoomViewType view) { _roomView = view; }
    void RoomChanged(Room room);
    void RoomUpdate();
    bool RoomLocked(Room room) const;
    Room GetRoomUpgrading() const;
    void UpdateRoomCameraView(RoomViewType nextView);
    void UpdateTabController();
    bool DragSupport() const;
    bool GyroSupport() const;

    // The cue for an invitation: the visitor or the phone (RoomManagerInvitation.cpp).
    void ShowInterviewIfAvailable();
    void HideNPC();

    // Milestones (RoomManagerMilestones.cpp).
    bool Dirty() const { return _dirty; }  // look for a finished catalogue
    void SetDirty(bool value) { _dirty = value; }
    bool MilestoneUpdate() const { return _milestoneUpdate; }  // look for a finished milestone
    void SetMilestoneUpdate(bool value) { _milestoneUpdate = value; }
    bool MilestoneFinished() const;
    bool MilestoneFinished(const std::string& customer, int milestone) const;
    int LastMilestoneFinished(const std::string& customer) const;
    void MilestoneCorrection(const std::string& customer);
    void MilestoneSafeSet(const std::string& customer);
    std::vector<std::shared_ptr<Dataset>> DatabaseToUnlockFollowMilestone(int milestone) const;
    void HandleMilestoneFinished();
    void ShowStoryCutScene(const engine::Action& callback);  // plays the story row that is due, if any, first

    // The first chapter waits for two minigames (RoomManagerMilestones.cpp).
    static int MilestonePause();
    static void SetMilestonePause(int milestone);
    void ReleasePause();          // lifts a pause that holds, and only then resumes the milestone's flow
    int AwaitedMinigame() const;  // 0 during the pause, 1 before the second date, else -1

    // The reveals and the next customer (RoomManagerReveals.cpp).
    void ShowDateStory();  // the second date's story screens, and then the final reveal
    void ShowCustomerRevealDone();
    void RevealClicked(bool clicked);
    std::string GetNextStory() const;  // "" after the last customer

    bool IsIdle() const;  // nothing of the chapter is under way
    // Her reveal plays, or its popups or the offer of the next show are up: the show has the stage, and no mail of her
    // games may come over it.
    bool IsShowOnStage() const;

private:
    // What the chapter is in the middle of. The two checks wait until it is None again.
    enum class Flow { None, FirstReveal, Pause, MilestoneEnd, FinalReveal };

    void FirstFrame() override;
    void FrameStep() override;

    bool TabsFinished() const;
    void RebuildTabs();
    engine::Action InThisRoom(engine::Action step);  // the step is dropped once the room has been left

    engine::Routine LoadRequestedScenes();
    void PostLoadRoomScene(bool firstStart);
    void MapRoomScene();
    void BeginChapter(bool firstStart);

    void UpdateRoom(FocusingData& room, bool value, bool updateArchive);
    void ShowCurrentRoom();

    void MapLivingRoom();
    void ShowInvitationCue();
    void SendNpcAway(engine::Object& node);
    engine::Object* ShowPhone(bool value);

    void CheckProgress();
    bool IsGuidedChapter() const;
    void UnlockTasks(const std::vector<std::shared_ptr<Dataset>>& tasks);
    void OfferUnlockedTasks(const std::vector<std::shared_ptr<Dataset>>& tasks);
    void StartMilestone(const std::vector<std::shared_ptr<Dataset>>& tasks);

    void CheckShowRevealCustomer();
    void PlayFirstReveal();
    void FirstRevealStopped();
    void PlayRevealTimeline(engine::Timeline& timeline);
    void DisplayReveal(bool value);
    void HandleCatalogFinished();
    void AwaitSecondDate();
    void FinalRevealEnded(bool clicked);
    void OfferNextCustomer();

    std::vector<engine::Handle<EconomyDatabase>> _economyDatabases;
    engine::Handle<MakeoverMenu> _makeoverMenu;
    engine::Handle<InputHandler> _inputHandler;
    engine::Handle<engine::Object> _character;

    std::string _sceneLoaded;
    std::string _sceneRequested;
    bool _firstStart = false;
    engine::RoutineHandle _loading;
    bool _roomLoaded = false;
    int _visit = 0;  // counts the rooms that were left
    std::vector<engine::Handle<engine::Object>> _rootSceneObjects;
    std::vector<engine::Handle<engine::Object>> _rootVisibleSceneObjects;

    Room _currentRoomView = Room::None;
    RoomViewType _roomView = RoomViewType::UI;
    bool _showRoom = true;
    int _npcCue = 0;  // counts the visitor's comings and goings

    Flow _flow = Flow::None;
    bool _dirty = true;
    bool _milestoneUpdate = true;
    bool _rebuildPending = false;
    bool _awaitsSecondDate = false;
    bool _toDisplayNewShow = false;
};

}  // namespace game
