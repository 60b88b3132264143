/*
 * Builds the tasks of a chapter from their JSON rows and adds up the cost of upgrades. A Dataset
 * is a LevelTable with a description and dependencies; a row with an unknown type or a value out
 * of range throws ContentError from its constructor.
 */
#include "game/content/Dataset.h"

#include <cmath>
#include <cstdint>

#include "game/content/ContentText.h"

namespace game {
namespace {

constexpr int LastMilestone = 1000;

UpgradeType ReadType(const std::string& name) {
    if (name == "Remove") return UpgradeType::Remove;
    if (name == "Change") return UpgradeType::Change;
    throw ContentError("the task type \"" + name + "\" is neither Remove nor Change");
}

UnlockType ReadUnlockType(const engine::Json& node) {
    // The check comes before the cast, so the result is one of the enumerators, 0 to 3.
    // HardCurrency has to stay the last of them, as it is the upper limit.
    return static_cast<UnlockType>(
        RequireRange(node.Int(), 0, static_cast<int>(UnlockType::HardCurrency), "Unlock_Type"));
}

}  // namespace

InfoDatabase::InfoDatabase(int id, const engine::Json& node)
    : _id(id),
      _name(node["Task"].Text()),
      _map(node["Map"].Text()),
      _icon(node["Icon"].Text()),
      _catalogue(node["Catalogue"].Text()),
      _type(ReadType(node["Type"].Text())),
      _collect(node["Collect"].Text()),
      _milestone(RequireRange(node["Milestone"].Int(), 0, LastMilestone, "a task's milestone")),
      _unlockType(ReadUnlockType(node["_Setting"]["Unlock_Type"])),
      _unlockCost(node["_Setting"]["Unlock_Cost"].Float()) {}

DataDependency::DataDependency(const engine::Json& node) {
    for (const auto& [collect, level] : node.Members()) _generator.emplace_back(collect, level.Int());
}

Dataset::Dataset(int id, const engine::Json& node)
    : LevelTable(node), _info(id, node), _dependency(node["_Dependency"]) {
    // The base class has read the costs by now, so their number can serve as the highest level.
    _info.SetMaxLevel(Length());
}

double Dataset::GetTotalCostDatabase(int begin, int amount) const {
    // The sum is made in 64 bits, so a huge `amount` cannot overflow and simply means all
    // remaining levels. With 10 costs, begin 8 and amount 5 add up costs 8 and 9.
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{begin} + amount, Length());
    double sum = 0;
    for (int index = std::max(begin, 0); index < end; ++index) sum += GetCostDatabase(index);
    // 99.5 stays as it is, while 100.5 becomes 100.
    return sum < 100 ? sum : std::floor(sum);
}

}  // namespace game
