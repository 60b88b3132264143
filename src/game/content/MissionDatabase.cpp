/*
 * Loads the active missions into one table and finds them by id. LoadDatabase fills the table that
 * both Get functions read.
 */
#include "game/content/MissionDatabase.h"

#include "engine/scene/World.h"
#include "game/content/ContentText.h"

namespace game {
namespace {

std::vector<MissionRef>& Table() {
    return engine::RunState<std::vector<MissionRef>>();
}

}  // namespace

MissionInfoDatabase::MissionInfoDatabase(const engine::Json& node, int maxLevel)
    : _id(node["ID"].Text()),
      _icon(node["Icon"].Text()),
      _title(node["Title"].Text()),
      _description(node["Description"].Text()),
      _reset(node["Reset"].Bool()),
      _active(node["Active"].Bool()),
      _maxLevel(maxLevel) {}

// The base class is built before _info, so Costs() is already filled here. The number of costs
// becomes the highest level: three costs give level 3.
MissionDataSet::MissionDataSet(const engine::Json& node)
    : LevelTable(node), _info(node, static_cast<int>(Costs().size())) {}

void MissionDatabase::LoadDatabase() {
    // Without this, a second load would list each mission twice.
    Table().clear();
    ReadContentText("mission.json", [](const engine::Json& text) {
        // Inactive missions are never built, so a lookup by their id gives null, as for an unknown
        // one.
        for (const engine::Json& node : text.Items())
            if (node["Active"].Bool()) Table().push_back(std::make_shared<MissionDataSet>(node));
    });
}

const std::vector<MissionRef>& MissionDatabase::Get() {
    return Table();
}

MissionRef MissionDatabase::Get(std::string_view id) {
    for (const MissionRef& mission : Table())
        if (mission->GetInfo().ID() == id) return mission;
    return nullptr;
}

}  // namespace game
