/*
 * Works out costs, income and progress from the task rows, the epic bonuses and the saved state.
 * IsDone is the common test behind the pending, finished, milestone and available answers, so a
 * change to it reaches all of them. A missing _database counts as finished and locked, earns
 * nothing and is never available. The lowest and highest unlocked card ids are handed to the game
 * state as a range.
 */
#include <algorithm>

#include "engine/base/Strings.h"
#include "game/content/EpicDatabase.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/economy/EconomyItem.h"

namespace game {

namespace {

// A percent of 10 turns 200 into 220, and -10 turns it into 180. The cost methods therefore pass
// their bonus negated, and income passes it as it is.
double WithPercent(double amount, double percent) {
    return amount + amount * percent / 100;
}

}  // namespace

double EconomyDatabase::GetCostEpicUpgrade(const Dataset& task, int level) const {
    return WithPercent(task.GetCostDatabase(level), -EpicDatabase::CurrentBonus(epicCostID));
}

double EconomyDatabase::GetTotalCost(const Dataset& task, int begin, int amount) const {
    return WithPercent(task.GetTotalCostDatabase(begin, amount), -EpicDatabase::CurrentBonus(epicCostID));
}

double EconomyDatabase::GetIncomeEpicUpgrade(const Dataset& task, int index) const {
    return WithPercent(task.GetIncomeDatabase(index), EpicDatabase::CurrentBonus(epicIncomeID));
}

// Asked several times a frame, so it is summed only when the state has changed.
double EconomyDatabase::MoneyPerSecond() const {
    if (!_database) return 0;
    const GameState& state = Hub().GameState();
    // The revision stands for the whole saved state: while it is unchanged, the last sum is
    // returned without a walk over the rows.
    if (_incomeRevision != state.Revision()) {
        _income = 0;
        for (const Row& task : *_database) {
            const int level = state.GetTaskLevelReal(_customer, task->GetInfoDatabase().ID());
            // Levels count from 1 and income entries from 0, so level 3 reads entry 2. A task at
            // level 0 earns nothing.
            if (level > 0) _income += GetIncomeEpicUpgrade(*task, level - 1);
        }
        _incomeRevision = state.Revision();
    }
    return _income;
}

// The type may come as its word or as the number of the enum value.
bool EconomyDatabase::IsUpgrade(std::string_view type, UpgradeType kind) {
    return type == (kind == UpgradeType::Remove ? "Remove" : "Change") ||
           engine::ParseInt(type) == static_cast<int>(kind);
}

// Types other than Change and Remove have nothing to finish and pass at once. For the rest, the
// top level is not enough: at level 5 of 5, option 0 gives false and option 1 gives true.
bool EconomyDatabase::TaskFinished(const InfoDatabase& info, int level, int deco) {
    if (info.Type() != UpgradeType::Change && info.Type() != UpgradeType::Remove) return true;
    return deco > 0 && level >= info.MaxLevel();
}

bool EconomyDatabase::IsDone(const std::string& customer, const InfoDatabase& info) {
    const TaskProperty* saved = Hub().GameState().FindTask(customer, info.ID());
    if (!saved) return TaskFinished(info, 0, TaskProperty::NoOption);
    // The Complete flag covers an accepted option 0, which TaskFinished alone would keep calling
    // unfinished.
    return saved->Complete || TaskFinished(info, saved->Level, saved->Deco);
}

// Returns the names of the tasks that still hold this key back. An empty result means no known
// dependency is pending; collects without a matching task are skipped.
std::vector<std::string> EconomyDatabase::DataUnlocked(int key) const {
    std::vector<std::string> pending;
    const auto dependency = MainDatabase::GetDependencyByCollect(_customer, key);
    if (!dependency) return pending;
    for (const auto& [collect, level] : dependency->Get()) {
        const auto generator = MainDatabase::GetIDByCollect(_customer, collect);
        if (generator && !IsDone(_customer, *generator)) pending.push_back(generator->Name());
    }
    return pending;
}

bool EconomyDatabase::Finished() const {
    return !_database ||
           std::ranges::all_of(*_database, [&](const Row& task) { return IsDone(_customer, task->GetInfoDatabase()); });
}

bool EconomyDatabase::MilestoneFinished() const {
    return MilestoneFinished(Hub().GameState().GetMilestone());
}

bool EconomyDatabase::MilestoneFinished(int milestone) const {
    return MilestoneFinished(_customer, milestone);
}

bool EconomyDatabase::MilestoneFinished(const std::string& customer, int milestone) const {
    // Tasks of other milestones pass, so a milestone without any tasks counts as finished. The
    // rows always come from this database; the customer decides whose saved progress is read.
    return !_database || std::ranges::all_of(*_database, [&](const Row& task) {
        const InfoDatabase& info = task->GetInfoDatabase();
        return info.Milestone() != milestone || IsDone(customer, info);
    });
}

bool EconomyDatabase::Locked() const {
    return !_database || std::ranges::none_of(*_database, [](const Row& task) {
        return Hub().GameState().TaskUnlocked(task->GetInfoDatabase().ID());
    });
}

bool EconomyDatabase::Available() const {
    return _database && std::ranges::any_of(*_database, [&](const Row& task) {
               const InfoDatabase& info = task->GetInfoDatabase();
               return Hub().GameState().GetTaskLevelReal(info.ID()) > 0 && !IsDone(_customer, info);
           });
}

// Locked cards are passed over, and with no unlocked card the answer is true. The price compared
// is for as many levels as the current upgrade speed buys at once.
bool EconomyDatabase::IsOutOfMoney() const {
    const GameState& state = Hub().GameState();
    return std::ranges::none_of(_itemCreated, [&](const Card& card) {
        if (!card.item->IsUnlocked()) return false;
        const int level = state.GetTaskLevel(_customer, card.item->ID());
        return GetTotalCost(*card.task, level, state.GetUpgradeSpeed()) < state.GetMoney();
    });
}

// Returns -1 when the icon content is inactive or no card is unlocked. The first unlocked card
// replaces that -1, and later ones must be lower.
int EconomyDatabase::GetTaskMin() const {
    int least = -1;
    if (!engine::IsActive(m_icons.m_iconOnscreenContent)) return least;
    for (const auto& [task, card] : _itemCreated)
        if (card->IsUnlocked() && (least < 0 || card->ID() < least)) least = card->ID();
    return least;
}

int EconomyDatabase::GetTaskMax() const {
    int greatest = -1;
    if (!engine::IsActive(m_icons.m_iconOnscreenContent)) return greatest;
    const int milestone = Hub().GameState().GetMilestone();
    // Unlike GetTaskMin, this looks at the current milestone alone. With unlocked ids 4, 7 and 9,
    // where 9 belongs to a later milestone, the range is 4 to 7.
    for (const auto& [task, card] : _itemCreated)
        if (card->IsUnlocked() && card->GetMilestone() == milestone) greatest = std::max(greatest, card->ID());
    return greatest;
}

void EconomyDatabase::UpdateTaskProperty() const {
    const int least = GetTaskMin();
    const int greatest = GetTaskMax();
    // If either end is missing, the range stored earlier stays in place.
    if (least >= 0 && greatest >= 0) Hub().GameState().UpdateTaskAvailable(least, greatest);
}

}  // namespace game
