#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/LevelTable.h"

namespace game {

// What describes an epic.
class EpicInfoDatabase {
public:
    EpicInfoDatabase(std::string id, const engine::Json& node, int maxLevel);

    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }
    int MaxLevel() const { return _maxLevel; }                       // the number of levels, counting level 0
    const std::string& Description() const { return _description; }  // "[income]" stands for the next gain
    int Level() const { return _level; }                             // at start-up; the live one is in GameState
    void SetLevel(int level) { _level = level; }

private:
    std::string _id;
    std::string _name;
    std::string _icon;
    int _maxLevel;
    std::string _description;
    int _level = 0;
};

// Cost L is the gem price of reaching level L, and income L the bonus percent at that level.
class EpicDataSet : public LevelTable {
public:
    EpicDataSet(std::string id, const engine::Json& node);

    EpicInfoDatabase& GetInfo() { return _info; }
    const EpicInfoDatabase& GetInfo() const { return _info; }

private:
    EpicInfoDatabase _info;
};
using EpicRef = std::shared_ptr<EpicDataSet>;

namespace EpicDatabase {

const std::vector<EpicRef>& LoadDatabase();
const std::vector<EpicRef>& Get();         // in display order
EpicRef Get(std::string_view id);          // or null
double CurrentBonus(std::string_view id);  // the percent at the player's level; 0 for an unknown epic

}  // namespace EpicDatabase

}  // namespace game
