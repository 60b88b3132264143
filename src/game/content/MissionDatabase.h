#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/LevelTable.h"

namespace game {

// What describes a mission. The player's level and count are in UserProperties.
class MissionInfoDatabase {
public:
    MissionInfoDatabase(const engine::Json& node, int maxLevel);

    const std::string& ID() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }  // "[times]" stands for the target
    bool Reset() const { return _reset; }                            // a claim restarts the count
    bool Active() const { return _active; }
    int MaxLevel() const { return _maxLevel; }

private:
    std::string _id;
    std::string _icon;
    std::string _title;
    std::string _description;
    bool _reset;
    bool _active;
    int _maxLevel;
};

// Cost L is the count that level L asks for, and income L the gems that it pays.
class MissionDataSet : public LevelTable {
public:
    explicit MissionDataSet(const engine::Json& node);

    const MissionInfoDatabase& GetInfo() const { return _info; }

private:
    MissionInfoDatabase _info;
};
using MissionRef = std::shared_ptr<const MissionDataSet>;

namespace MissionDatabase {

void LoadDatabase();
const std::vector<MissionRef>& Get();  // the active ones, in display order
MissionRef Get(std::string_view id);   // or null

}  // namespace MissionDatabase

}  // namespace game
