/*
 * Tells the player when a mission has reached the target of its present level. Both entry points
 * read the same ProgressOf snapshot: RefreshMissionNotification scans the whole mission list to
 * set the header's mark, while UpdateMissionProgress looks at a single mission. When that
 * mission's count lands on its target, it fills the toast, raises the mark, reports the finish and
 * starts the timer that takes the toast away.
 */
#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Timer.h"
#include "game/activities/missions/MissionItem.h"
#include "game/content/MissionDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PopupMenu.h"

namespace game {

namespace {

constexpr float ToastSeconds = 3;

struct Progress {
    int count;
    int target;
    bool hasLevelLeft;
};

Progress ProgressOf(const MissionDataSet& mission) {
    UserProperties& player = Hub().GameState().userProperties;
    const MissionInfoDatabase& info = mission.GetInfo();
    const int level = player.GetMissionLevel(info.ID());
    return {player.GetMissionProcessTimes(info.ID()), engine::TruncateToInt(mission.GetCostDatabase(level)),
            level < info.MaxLevel()};
}

}  // namespace

void MenuManager::RefreshMissionNotification() {
    headMenu->UpdateMissionNotification(std::ranges::any_of(MissionDatabase::Get(), [](const MissionRef& mission) {
        if (!IsMissionOffered(mission->GetInfo().ID())) return false;
        const Progress progress = ProgressOf(*mission);
        return progress.hasLevelLeft && progress.count >= progress.target;
    }));
}

void MenuManager::UpdateMissionProgress(const std::string& id) {
    const MissionRef mission = MissionDatabase::Get(id);
    if (!mission || !IsMissionOffered(id)) return;
    const Progress progress = ProgressOf(*mission);
    // Equality makes the toast a one-time event: with a target of 10, a count of 10 announces and
    // 11 stays silent. The header's mark uses >= instead, as it must stay on past the target.
    if (!progress.hasLevelLeft || progress.count != progress.target) return;

    const std::string text =
        engine::ReplaceAll(mission->GetInfo().Description(), "[times]", std::to_string(progress.target));
    DisplayMissionComplete(mission->GetInfo(), engine::ReplaceAll(text, "[customer_name]", Hub().GameState().Customer));
    headMenu->UpdateMissionNotification(true);
    Hub().GameAnalyticsManager().MissionFinish(id);
    engine::Timer::DelayedCall(
        ToastSeconds, [this] { missionCompletePopup->MoveOffscreen(); }, this);
}

void MenuManager::DisplayMissionComplete(const MissionInfoDatabase& info, const std::string& description) {
    auto* row = missionCompletePopup->Owner().GetBelow<MissionItem>();
    // Without an active mission entry in the header no toast comes up, though the caller still
    // sets the mark and reports the finish.
    if (!row || !engine::IsActive(headMenu->Mission())) return;
    row->Set(info.Title(), description, info.Icon());
    missionCompletePopup->MoveOnscreen();
}

}  // namespace game
