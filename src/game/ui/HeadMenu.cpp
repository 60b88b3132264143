/*
 * Keeps the top bar in step with the game state and opens the menus behind its buttons. Money and
 * income are polled each frame, while gems are read at the first frame and whenever
 * RefreshGemValue is called. That call also decides whether the gem badge is lit.
 */
#include "game/ui/HeadMenu.h"

#include <algorithm>

#include "engine/base/Currency.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "game/content/EpicDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuParts.h"

namespace game {

namespace {

constexpr int HoldNumberToDisplayCheatMenu = 3;

bool CanAffordAnEpic(int gems) {
    return std::ranges::any_of(EpicDatabase::Get(), [gems](const EpicRef& epic) {
        const int level = Hub().GameState().GetEpicLevel(epic->GetInfo().ID());
        // The highest level is MaxLevel - 1, so with a MaxLevel of 5 an epic at level 3 is priced
        // for level 4, and one at level 4 is passed over.
        return level < epic->GetInfo().MaxLevel() - 1 &&
               gems >= engine::TruncateToInt(epic->GetCostDatabase(level + 1));
    });
}

}  // namespace

void HeadMenu::FirstFrame() {
    InitRef();
    RefreshGemValue();
    Hub().GameTutorialManager().AddRectEpicTutorial(_gemRect, 0);
}

void HeadMenu::FrameStep() {
    UpdateProgress();
    UpdateMoneyValue();
    UpdateX2Progress();
    UpdateRWRandom();
    UpdateRWX2();
}

void HeadMenu::UpdateMoneyValue() {
    const double money = Hub().GameState().GetMoney();
    // The exchange stores the new amount and returns the old one, so the text is rebuilt only on a
    // change.
    if (std::exchange(_shownMoney, money) != money) MenuParts::ShowMoney(_moneyValue, money);
    const double income = Hub().RoomManager().TotalMoneyPerSecond();
    if (std::exchange(_shownIncome, income) != income)
        MenuParts::ShowText(_moneySecondValue, engine::Currency::MPSFormatAdding(income));
}

void HeadMenu::RefreshGemValue() {
    const int gems = Hub().GameState().GetProcession().Gem;
    MenuParts::ShowMoney(_gemValue, gems);
    if (_gemNotification) CheckGemNotification(gems);
}

void HeadMenu::CheckGemNotification(int gem) {
    const int previous = std::exchange(_currentGem, gem);
    // A lit badge can go out only when gems fall, and a dark one can light only when they rise.
    // From 40 to 50 gems a dark badge scans the epics; from 50 to 40 it skips the scan.
    const bool mayChange = _gemNotification->ActiveSelf() ? gem < previous : gem > previous;
    if (mayChange) _gemNotification->SetActive(CanAffordAnEpic(gem));
}

void HeadMenu::UpdateMissionNotification(bool hasNotification) {
    if (std::exchange(_hasNotification, hasNotification) != hasNotification)
        engine::SetActive(_notification, hasNotification);
}

void HeadMenu::SettingClicked() {
    Hub().MenuManager().DisplaySettingMenu();
}

void HeadMenu::StoryClicked() {
    Hub().MenuManager().DisplayStoryMenu(true);
}

void HeadMenu::MissionClicked() {
    Hub().MenuManager().DisplayMissionPopup();
}

void HeadMenu::EpicUpgradeClicked() {
    Hub().MenuManager().DisplayEpicUpgradePopup();
}

void HeadMenu::GemClicked() {
    Hub().MenuManager().DisplayHardCurrencyPopup();
}

void HeadMenu::OnPointerDown() {
    _endHoldInputTime = engine::Time().game + m_MinimumCheatPressDuration;
}

void HeadMenu::OnPointerUp() {
    // Only a press held longer than m_MinimumCheatPressDuration counts, and a shorter one sets the
    // count back to 0. The menu therefore needs three long presses in a row.
    _holdCheatNumber = engine::Time().game > _endHoldInputTime ? _holdCheatNumber + 1 : 0;
    if (!Hub().IsCheatEnable() || _holdCheatNumber < HoldNumberToDisplayCheatMenu) return;
    Hub().MenuManager().DisplayCheatPopup();
    _holdCheatNumber = 0;
}

}  // namespace game
