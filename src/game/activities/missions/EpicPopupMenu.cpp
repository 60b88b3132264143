/*
 * Fills a list with one row per epic and keeps the gem count and the look of the buttons in step.
 * Init makes a blank row early, so that the tutorial has a rectangle to point at. RefreshUI later
 * gives that row to the first epic and copies the template for the rest.
 */
#include "game/activities/missions/EpicPopupMenu.h"

#include <utility>

#include "engine/base/Currency.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/activities/missions/EpicItem.h"
#include "game/content/EpicDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/tutorial/GameTutorialManager.h"

namespace game {

void EpicPopupMenu::Init() {
    _item = AddRow();
    Hub().GameTutorialManager().AddRectEpicTutorial(_item->Owner().Get<engine::Rect>(), 1);
}

EpicItem& EpicPopupMenu::AddRow() {
    return *_rowTemplate->Copy(*_content).Get<EpicItem>();
}

void EpicPopupMenu::RefreshUI() {
    if (std::exchange(_inited, true)) return;
    for (const auto& epic : EpicDatabase::Get()) {
        const EpicInfoDatabase& info = epic->GetInfo();
        // The exchange empties _item, so only the first epic takes the blank row.
        EpicItem& row = _item ? *std::exchange(_item, nullptr) : AddRow();
        row.Owner().SetName(info.ID());
        row.Set(info, info.ID(), [this] { UpdateUIGem(); });
    }
}

void EpicPopupMenu::UpdateUIGem() {
    _gemValue->SetText(engine::Currency::KiloFormat(Hub().GameState().Procession.Gem));
    for (const engine::Object* row : _content->Children())
        if (auto* item = row->Get<EpicItem>()) item->ShowAffordable();
}

}  // namespace game
