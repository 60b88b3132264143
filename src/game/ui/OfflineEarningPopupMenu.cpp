/*
 * Shows the offline earnings and passes the player's choice to one of two callbacks. Set only
 * stores the values; Activated writes them to the screen, so Set has to come before the popup is
 * shown. The plain claim closes the popup, while the extra one leaves that to its callback.
 */
#include "game/ui/OfflineEarningPopupMenu.h"

#include "engine/base/Strings.h"
#include "engine/base/TimeUtils.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/ui/MenuParts.h"

namespace game {

void OfflineEarningPopupMenu::Set(double moneyOfflineEarning, double moneyExtraOfflineEarning, double seconds,
                                  Claim claimed, Claim claimedExtra) {
    _moneyOfflineEarning = moneyOfflineEarning;
    _moneyExtraOfflineEarning = moneyExtraOfflineEarning;
    _secondOfflineEarning = seconds;
    onClaimed = std::move(claimed);
    onClaimedExtra = std::move(claimedExtra);
}

void OfflineEarningPopupMenu::Activated() {
    ConfirmPopupMenu::Activated();
    Greet();
    MenuParts::ShowMoney(moneyEarning, _moneyOfflineEarning);
    MenuParts::ShowMoney(moneyExtraEarning, _moneyExtraOfflineEarning);
    MenuParts::ShowText(offlineTime, engine::TimeUtils::ToString(_secondOfflineEarning));
    if (npcs.empty()) return;
    // The draw is used directly as an index, which is why an empty list has returned above.
    const int drawn = engine::TheDevice().random.Range(0, static_cast<int>(npcs.size()));
    MenuParts::ShowAvatar(npc, npcs[static_cast<size_t>(drawn)]);
}

void OfflineEarningPopupMenu::Greet() {
    if (!username) return;
    // The first fill overwrites the placeholder in the label, so the template is kept; a later
    // opening can then show a changed name.
    if (_greeting.empty()) _greeting = username->GetText();
    username->SetText(engine::ReplaceAll(_greeting, "[user_name]", engine::ToUpper(Hub().GameState().MyName)));
}

void OfflineEarningPopupMenu::ClaimedClicked() {
    RunThenMoveOff([this] { engine::Invoke(onClaimed, _secondOfflineEarning, _moneyOfflineEarning); });
}

void OfflineEarningPopupMenu::ExtraRewardsClicked() {
    // Taps during the fade-out are ignored, as the popup has already been settled.
    if (!IsMovingOff()) engine::Invoke(onClaimedExtra, _secondOfflineEarning, _moneyExtraOfflineEarning);
}

engine::Rect* OfflineEarningPopupMenu::GetMoneyPosition() const {
    return money;
}

}  // namespace game
