#include "game/room/RoomManager.h"

#include <algorithm>

#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameProfileManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/InputHandler.h"
#include "game/room/SavedLooks.h"
#include "game/services/GameAdsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

void RoomManager::FirstFrame() {
    _makeoverMenu = engine::FindComponent<MakeoverMenu>();
    _inputHandler = engine::FindComponent<InputHandler>();
    for (auto* tab : engine::FindComponents<EconomyDatabase>()) _economyDatabases.emplace_back(tab);
    LoadRoomScene(Customer(), true);
}

void RoomManager::FrameStep() {
    ShareSavedLooks();
    if (!_rebuildPending && !_dirty && !_milestoneUpdate) return;
    if (!IsIdle()) return;
    if (_rebuildPending) RebuildTabs();
    if (_flow == Flow::None) CheckProgress();
}

// No load, task, reveal, end of a milestone, minigame, open mail, reply game or dialogue is under way, and the main
// screen is the one shown. After a restart the story may go on in the middle of a milestone's dialogue, whose end is
// still to be played. New tables can finish a milestone at any moment, and what its end shows would come up over
// whatever has the stage: an open letter (whose Accept would then load the game in its middle), the reply game, the
// settings.
bool RoomManager::IsIdle() const {
    return _roomLoaded && (_flow == Flow::None || _flow == Flow::Pause) && !Hub().MenuManager().IsStageTaken() &&
           !Hub().GameTutorialManager().IsDialogueShowing() &&
           std::ranges::none_of(_economyDatabases, [](const auto& tab) { return tab->IsBusy(); });
}

engine::Action RoomManager::InThisRoom(engine::Action step) {
    return [self = engine::Handle<RoomManager>(this), visit = _visit, step = std::move(step)] {
        if (self && self->_visit == visit) step();
    };
}

void RoomManager::After(float seconds, engine::Action step) {
    StartRoutine(engine::Timer::InGameTime(seconds, InThisRoom(std::move(step))));
}

const std::string& RoomManager::Customer() const {
    return Hub().GameState().GetCustomer();
}

double RoomManager::TotalMoneyPerSecond() const {
    return TotalMoneyPerSecondByTask() * (Hub().GameAdsManager().IsX2() ? 2 : 1);
}

double RoomManager::TotalMoneyPerSecondByTask() const {
    double total = 0;
    for (const auto& tab : _economyDatabases) total += tab->MoneyPerSecond();
    return total;
}

int RoomManager::NumberTask(const std::string& customer) const {
    return MainDatabase::NumberTask(customer);
}

int RoomManager::NumberTaskFinished(const std::string& customer) const {
    return static_cast<int>(std::ranges::count_if(MainDatabase::Get(customer), [&](const DatasetRef& task) {
        return EconomyDatabase::IsDone(customer, task->GetInfoDatabase());
    }));
}

bool RoomManager::IsOutOfMoney() const {
    const FocusingData* room = Focusing(_currentRoomView);
    return room && room->database && room->database->IsOutOfMoney();
}

const FocusingData* RoomManager::Focusing(Room room) const {
    const auto found = std::ranges::find(cameraFocusing, room, &FocusingData::room);
    return found == cameraFocusing.end() ? nullptr : &*found;
}

FocusingData* RoomManager::Focusing(Room room) {
    return const_cast<FocusingData*>(std::as_const(*this).Focusing(room));
}

bool RoomManager::TabsFinished() const {
    return std::ranges::all_of(_economyDatabases,
                               [](const auto& tab) { return tab->DatabaseInitiated() && tab->Finished(); });
}

void RoomManager::UpdateTextureItem(const std::string& name) {
    for (const auto& tab : _economyDatabases) tab->UpdateTextureItem(name);
}

void RoomManager::UpdateTextureItemChange(engine::MeshRenderer* renderer, const std::string& name, int choose) {
    for (const auto& tab : _economyDatabases) tab->UpdateTextureItemChange(renderer, name, choose);
}

void RoomManager::SyncTheCustomDatabase() {
    for (const auto& tab : _economyDatabases) tab->SyncTheCustomDatabase();
}

void RoomManager::UpdateRoomUnlockedDatabase(bool toUnlock) {
    for (const auto& tab : _economyDatabases) {
        tab->SetRefill(true);
        tab->UpdateUnlockedDatabase(toUnlock);
        tab->FrameStep();
    }
    UpdateTabController();
}

void RoomManager::UpdateDatabaseEconomy() {
    _rebuildPending = true;
    if (IsIdle()) RebuildTabs();
}

void RoomManager::RebuildTabs() {
    _rebuildPending = false;
    for (const auto& tab : _economyDatabases) {
        tab->ClearData();
        tab->UpdateDatabase();
        tab->InitData();
        tab->FrameStep();
    }
    Hub().MenuManager().UpdateMilestoneGroup();
    _dirty = _milestoneUpdate = true;  // the new tables may have fewer tasks in this milestone
}

void RoomManager::CleanRoom() {
    for (const auto& tab : _economyDatabases) tab->Cleanup();
    Hub().MenuManager().CloseDecoOptionalPopup();
}

void RoomManager::CleanAllRoomData() {
    CleanRoom();
    for (const auto& tab : _economyDatabases) tab->ClearData();
}

void RoomManager::UpdateFpsProfile() {
    Hub().GameProfileManager().UpdateFpsProfile();
}

}  // namespace game
