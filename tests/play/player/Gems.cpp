/*
 * Works out, from the live game state and its databases, how many gems a player could have by now
 * and what the cheapest things to buy with them cost. Nothing is claimed or changed: the missions
 * are played through on copies of their progress.
 */
#include "play/player/Gems.h"

#include <algorithm>
#include <limits>

#include "engine/base/Math.h"
#include "game/content/EpicDatabase.h"
#include "game/content/MissionDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/ExchangeDatabase.h"

namespace player {
namespace {

game::MissionProperty Progress(const std::string& id) {
    const auto& saved = game::Hub().GameState().userProperties.Missions;
    const auto found = std::ranges::find(saved, id, &game::MissionProperty::ID);
    return found == saved.end() ? game::MissionProperty{id} : *found;
}

// Claims level after level on a copy. Say two levels cost 5 and 10 and pay 2 and 3, and the count
// is 12: both pay, 5 gems in all. If the mission resets, the count is 0 after the first claim, so
// only 2 are paid.
int GemsToClaim(const game::MissionDataSet& mission) {
    game::MissionProperty progress = Progress(mission.GetInfo().ID());
    int gems = 0;
    for (; progress.Level < mission.GetInfo().MaxLevel(); ++progress.Level) {
        if (progress.ProcessTimes < engine::TruncateToInt(mission.GetCostDatabase(progress.Level))) break;
        gems += engine::TruncateToInt(mission.GetIncomeDatabase(progress.Level));
        if (mission.GetInfo().Reset()) progress.ProcessTimes = 0;
    }
    return gems;
}

}  // namespace

int GemsEarned() {
    int gems = game::Hub().GameState().Procession.Gem;
    for (const game::MissionRef& mission : game::MissionDatabase::Get()) gems += GemsToClaim(*mission);
    return gems;
}

int CheapestEpicLevel() {
    int cheapest = std::numeric_limits<int>::max();
    for (const game::EpicRef& epic : game::EpicDatabase::Get())
        cheapest = std::min(cheapest, engine::TruncateToInt(epic->GetCostDatabase(1)));
    return cheapest;
}

int CheapestShopPackage() {
    const auto& packages = game::Hub().ExchangeDatabase().GetListExchangeItemSet();
    // The minimum of an empty range is undefined, so an empty shop must return first.
    if (packages.empty()) return 0;
    return engine::TruncateToInt(std::ranges::min(packages, {}, &game::ExchangeItemSet::Price).Price);
}

}  // namespace player
