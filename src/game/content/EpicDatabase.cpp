/*
 * Keeps the table of epics read from epic.json and answers lookups by id. LoadDatabase refills the
 * table with new objects at level 0; CurrentBonus takes the level from GameState instead, so it
 * follows the player's upgrades.
 */
#include "game/content/EpicDatabase.h"

#include "engine/scene/World.h"
#include "game/content/ContentText.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace game {
namespace {

std::vector<EpicRef>& Table() {
    return engine::RunState<std::vector<EpicRef>>();
}

}  // namespace

EpicInfoDatabase::EpicInfoDatabase(std::string id, const engine::Json& node, int maxLevel)
    : _id(std::move(id)),
      _name(node["Name"].Text()),
      _icon(node["Icon"].Text()),
      _maxLevel(maxLevel),
      _description(node["Description"].Text()) {}

// The LevelTable base is built before _info, so Incomes() can already be counted here.
EpicDataSet::EpicDataSet(std::string id, const engine::Json& node)
    : LevelTable(node), _info(std::move(id), node, static_cast<int>(Incomes().size())) {}

const std::vector<EpicRef>& EpicDatabase::LoadDatabase() {
    // Cleared first, so that loading again does not list the epics twice.
    Table().clear();
    ReadContentText("epic.json", [](const engine::Json& text) {
        for (const auto& [id, node] : text.Members()) Table().push_back(std::make_shared<EpicDataSet>(id, node));
    });
    return Table();
}

const std::vector<EpicRef>& EpicDatabase::Get() {
    return Table();
}

// A linear search that returns the first match. The caller shares ownership, so the epic outlives
// a reload of the table.
EpicRef EpicDatabase::Get(std::string_view id) {
    for (const EpicRef& epic : Table())
        if (epic->GetInfo().ID() == id) return epic;
    return nullptr;
}

double EpicDatabase::CurrentBonus(std::string_view id) {
    const EpicRef epic = Get(id);
    return epic ? epic->GetIncomeDatabase(Hub().GameState().GetEpicLevel(id)) : 0;
}

}  // namespace game
