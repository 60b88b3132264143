#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/content/LevelTable.h"

namespace game {

enum class UnlockType { Free, Ads, SoftCurrency, HardCurrency };
enum class UpgradeType { Remove, Change };

// What describes a task.
class InfoDatabase {
public:
    InfoDatabase(int id, const engine::Json& node);

    int ID() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Map() const { return _map; }  // the room object that it changes
    const std::string& Icon() const { return _icon; }
    const std::string& Catalogue() const { return _catalogue; }
    UpgradeType Type() const { return _type; }
    const std::string& Collect() const { return _collect; }  // its name in other tasks' dependencies
    int Milestone() const { return _milestone; }
    int MaxLevel() const { return _maxLevel; }
    void SetMaxLevel(int value) { _maxLevel = value; }
    game::UnlockType UnlockType() const { return _unlockType; }
    void SetUnlockType(game::UnlockType value) { _unlockType = value; }
    float UnlockCost() const { return _unlockCost; }
    void SetUnlockCost(float value) { _unlockCost = value; }

private:
    int _id;
    std::string _name;
    std::string _map;
    std::string _icon;
    std::string _catalogue;
    UpgradeType _type;
    std::string _collect;
    int _milestone;
    int _maxLevel = 0;
    game::UnlockType _unlockType;
    float _unlockCost;
};

// The tasks that a task waits for: their "Collect" names with a level, in the order of the text.
class DataDependency {
public:
    using Generators = std::vector<std::pair<std::string, int>>;

    explicit DataDependency(const engine::Json& node);
    const Generators& Get() const { return _generator; }

private:
    Generators _generator;
};

// One task of a chapter. Cost i buys level i + 1, and income i is what that level earns a second.
class Dataset : public LevelTable {
public:
    Dataset(int id, const engine::Json& node);  // throws ContentError

    int Length() const { return static_cast<int>(Costs().size()); }
    bool IsMaxUpgrade(int level) const { return level >= Length(); }
    bool CostSupport() const { return !Costs().empty(); }
    bool IncomeSupport() const { return !Incomes().empty(); }
    double GetTotalCostDatabase(int begin, int amount) const;  // of a run of levels; whole from 100 up
    InfoDatabase& GetInfoDatabase() { return _info; }
    const InfoDatabase& GetInfoDatabase() const { return _info; }
    const DataDependency& GetDependency() const { return _dependency; }

private:
    InfoDatabase _info;
    DataDependency _dependency;
};
using DatasetRef = std::shared_ptr<Dataset>;

}  // namespace game
