/*
 * Leads a customer's chapter from one milestone to the next. CheckProgress compares the saved
 * milestone with what the economy tables report; a finished one goes through
 * HandleMilestoneFinished, a story scene and the offer of new tasks to StartMilestone, which saves
 * the next number. Each step continues from the callback of the one before, and _flow stays set in
 * between to hold back the catalogue check.
 */
#include <algorithm>

#include "engine/device/Preferences.h"
#include "engine/scene/World.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/trivia/TriviaManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float BreakDelay = 0.5f;

// The milestone at which the guided chapter stops for a minigame, the first one unless
// SetMilestonePause changes it.
struct PauseSetting {
    int milestone = 1;
};

// A customer without info has no groups. CheckProgress then takes no saved milestone from 0 up as
// part of the chapter, and LastMilestoneFinished gives 0.
Infoset::Groups MilestonesOf(const std::string& customer) {
    const InfosetRef info = MainDatabase::GetInfo(customer);
    return info ? info->GroupInfo() : Infoset::Groups();
}

}  // namespace

void RoomManager::CheckProgress() {
    MilestoneCorrection(Customer());
    // With five groups, saved milestones up to 4 are checked here; at 5 only the catalogue check
    // below remains.
    const bool isInChapter = Hub().GameState().GetMilestone() < static_cast<int>(MilestonesOf(Customer()).size());
    if (_milestoneUpdate && isInChapter && MilestoneFinished()) CheckShowRevealCustomer();
    if (_dirty && _flow == Flow::None && TabsFinished()) HandleCatalogFinished();
    // The marks are spent even if neither check did anything, so whoever wants another look must
    // raise them again.
    _dirty = _milestoneUpdate = false;
}

bool RoomManager::MilestoneFinished() const {
    return MilestoneFinished(Customer(), Hub().GameState().GetMilestone());
}

// A table that is not initiated yet counts as unfinished, so a milestone cannot end while tables
// are still coming in.
bool RoomManager::MilestoneFinished(const std::string& customer, int milestone) const {
    return std::ranges::all_of(_economyDatabases, [&](const auto& tab) {
        return tab->DatabaseInitiated() && tab->MilestoneFinished(customer, milestone);
    });
}

// Does not stop at a gap: with groups in the order 1, 2, 3 and only 2 unfinished, the result is 3.
// It is 0 when none is finished.
int RoomManager::LastMilestoneFinished(const std::string& customer) const {
    int last = 0;
    for (const auto& [milestone, group] : MilestonesOf(customer))
        if (MilestoneFinished(customer, milestone)) last = milestone;
    return last;
}

void RoomManager::MilestoneCorrection(const std::string& customer) {
    const int finished = LastMilestoneFinished(customer);
    const int saved = Hub().GameState().GetMilestone();
    // The saved number may equal the last finished one, whose ending has yet to play, or the one
    // after it, which is in work. With 3 finished, 3 and 4 are kept, while 1 or 6 becomes 4 and
    // has its tasks unlocked.
    if (saved == finished || saved == finished + 1) return;
    UnlockTasks(DatabaseToUnlockFollowMilestone(finished + 1));
    Hub().GameState().SetMilestone(finished + 1);
}

// Saves the first milestone that is not finished yet. When all are finished, the saved number
// stays as it is.
void RoomManager::MilestoneSafeSet(const std::string& customer) {
    for (const auto& [milestone, group] : MilestonesOf(customer)) {
        if (MilestoneFinished(customer, milestone)) continue;
        Hub().GameState().SetMilestone(milestone);
        for (const auto& tab : _economyDatabases) tab->UpdateTaskProperty();
        Hub().GameState().UpdateMilestoneUserProperties();
        return;
    }
}

std::vector<DatasetRef> RoomManager::DatabaseToUnlockFollowMilestone(int milestone) const {
    return MainDatabase::GetDataByMilestone(Customer(), milestone);
}

void RoomManager::UnlockTasks(const std::vector<DatasetRef>& tasks) {
    for (const auto& tab : _economyDatabases) tab->UpdateUnlockDatabase(tasks);
}

void RoomManager::HandleMilestoneFinished() {
    const int milestone = Hub().GameState().GetMilestone();
    Hub().GameAnalyticsManager().MilestoneDone();
    // Any minigame writes the preference, so the pause never waits for one that has been played already.
    if (milestone == MilestonePause() && IsGuidedChapter() &&
        !engine::TheDevice().preferences.Has(TutorialKeys::Interview)) {
        // AwaitedMinigame answers 0 during the pause, and ReleasePause takes up the milestone
        // again.
        _flow = Flow::Pause;
        Hub().ShowMinigames(0);
        return;
    }
    _flow = Flow::MilestoneEnd;
    GameTutorialManager& director = Hub().GameTutorialManager();
    director.MilestoneValue = milestone + 1;
    Hub().MenuManager().UpdateMilestoneGroupStatus(milestone + 1);
    const auto unlocked = DatabaseToUnlockFollowMilestone(milestone + 1);
    // The tasks are unlocked now, but the saved milestone moves on only in StartMilestone. If the
    // room is left before that, the old number still counts as valid and the ending can play
    // again.
    UnlockTasks(unlocked);
    director.IsEndMilestone = true;
    ShowStoryCutScene([this, unlocked] { OfferUnlockedTasks(unlocked); });
}

// The milestone's story may have hidden the interface, and left bringing it back to what follows.
void RoomManager::OfferUnlockedTasks(const std::vector<DatasetRef>& tasks) {
    if (tasks.empty()) {
        Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, true, true);
        _flow = Flow::None;
        // Nothing follows this milestone, so the next CheckProgress has to see whether the whole
        // catalogue is finished.
        _dirty = true;
        for (const auto& tab : _economyDatabases) tab->AttractiveInputSupport(true);
        return;
    }
    const auto confirmed = [this, tasks] {
        Hub().GameTutorialManager().IsStartMilestone = true;
        ShowStoryCutScene([this, tasks] { StartMilestone(tasks); });
    };
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, true, true);
    Hub().MenuManager().DisplayItemUnlock(tasks, InThisRoom(confirmed));
}

void RoomManager::StartMilestone(const std::vector<DatasetRef>& tasks) {
    MenuManager& menus = Hub().MenuManager();
    MilestoneSafeSet(Customer());
    for (const DatasetRef& task : tasks) Hub().GameAnalyticsManager().TaskUnlock(task->GetInfoDatabase().ID());
    menus.DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, true, true);
    menus.PlayISIfAvailable(BreakDelay, InThisRoom([&menus] { menus.DisplayReviewPopupIfAvailable(); }));
    Hub().GameLiveManager().UpdateLiveView();
    for (const auto& tab : _economyDatabases) tab->AttractiveInputSupport(true);
    Hub().TriviaManager().CheckTriviaAvailable();
    _flow = Flow::None;
    // Makes the next CheckProgress test the milestone that has just been saved.
    _milestoneUpdate = true;
}

void RoomManager::ShowStoryCutScene(const engine::Action& callback) {
    Hub().GameTutorialManager().PlayStoryEvent(InThisRoom(callback));
}

bool RoomManager::IsGuidedChapter() const {
    return Hub().GameTutorialManager().EnableNewTutorial() && Customer() == "C1";
}

int RoomManager::MilestonePause() {
    return engine::RunState<PauseSetting>().milestone;
}

void RoomManager::SetMilestonePause(int milestone) {
    engine::RunState<PauseSetting>().milestone = milestone;
}

void RoomManager::ReleasePause() {
    if (_flow != Flow::Pause) return;
    // Milestones count up from 0, so -1 matches none and the call below gets past the pause.
    SetMilestonePause(-1);
    _flow = Flow::None;
    if (MilestoneFinished()) HandleMilestoneFinished();  // unless other tables have come in meanwhile
}

// The result is the number that was given to ShowMinigames: 0 during the pause, 1 while the second
// date is awaited and its preference is not written, otherwise -1.
int RoomManager::AwaitedMinigame() const {
    if (_flow == Flow::Pause) return 0;
    return _awaitsSecondDate && !engine::TheDevice().preferences.Has(TutorialKeys::SecondDate) ? 1 : -1;
}

}  // namespace game
