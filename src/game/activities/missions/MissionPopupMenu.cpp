/*
 * Builds one row per mission, then on each refresh shows or hides the rows by whether their
 * mission is offered. FirstFrame looks up the gem text, its animation and the scroll view, and the
 * methods that use them skip what is absent. Leaving the menu may start the epic tutorial, and
 * isShow ends further tries.
 */
#include "game/activities/missions/MissionPopupMenu.h"

#include <utility>

#include "engine/base/Currency.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/activities/missions/MissionItem.h"
#include "game/content/EpicDatabase.h"
#include "game/content/MissionDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/tutorial/GameTutorialManager.h"

namespace game {
namespace {

constexpr const char* epicTutorialID = "E1";
constexpr int levelEpicTutorial = 0;

bool IsFirstEpicBought() {
    return Hub().GameState().GetEpicLevel(epicTutorialID) > 0;
}

bool IsEpicTutorialDue() {
    const auto epic = EpicDatabase::Get(epicTutorialID);
    return epic && !IsFirstEpicBought() && Hub().GameState().Procession.Gem >= epic->GetCostDatabase(levelEpicTutorial);
}

}  // namespace

// Every mission has its row, shown while the mission is offered.
void MissionPopupMenu::RefreshUI() {
    if (IsFirstEpicBought()) isShow = true;
    if (!std::exchange(_inited, true)) {
        for (const auto& mission : MissionDatabase::Get()) {
            engine::Object& row = _rowTemplate->Copy(*_content);
            // The row's name carries the mission id, which the visibility pass below hands to
            // IsMissionOffered.
            row.SetName(mission->GetInfo().ID());
            row.Get<MissionItem>()->Set(mission->GetInfo(), [this] { UpdateUIGem(); });
        }
    }
    // Runs on every call, unlike the building above, since trivia can be switched on or off after
    // the rows exist.
    for (engine::Object* row : _content->Children()) row->SetActive(IsMissionOffered(row->Name()));
}

void MissionPopupMenu::FirstFrame() {
    _scrollRect = Owner().GetBelow<engine::ScrollView>();
    if (!_gem) return;
    _gemValue = _gem->GetBelow<engine::Text>();
    _gemAnimation = _gem->GetBelow<engine::ClipPlayer>();
    UpdateGemValue();
}

void MissionPopupMenu::Activated() {
    PopupMenu::Activated();
    UpdateGemValue();
    if (_scrollRect) _scrollRect->ScrollToStart();
}

void MissionPopupMenu::UpdateGemValue() {
    if (_gemValue) _gemValue->SetText(engine::Currency::KiloFormat(Hub().GameState().Procession.Gem));
}

void MissionPopupMenu::UpdateUIGem() {
    UpdateGemValue();
    PlayGemAnimation();
}

void MissionPopupMenu::PlayGemAnimation() {
    if (_gemAnimation) _gemAnimation->Play();
}

void MissionPopupMenu::OnBack() {
    PopupMenu::OnBack();
    // The result is stored, so a false one leaves isShow down and the next close tries again.
    if (!isShow && IsEpicTutorialDue()) isShow = Hub().GameTutorialManager().ShowTutorialEpic();
}

}  // namespace game
