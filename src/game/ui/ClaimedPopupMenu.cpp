/*
 * Shows an offer's amount and, when it is claimed, passes the stored type and amount to the
 * callback through RunThenMoveOff.
 */
#include "game/ui/ClaimedPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void ClaimedPopupMenu::Set(double value, OFFER_TYPE type, std::function<void(OFFER_TYPE, double)> claimed) {
    _value = value;
    _type = type;
    onClaimed = std::move(claimed);
    MenuParts::ShowMoney(moneyValue, value);
}

void ClaimedPopupMenu::Claimed() {
    RunThenMoveOff([this] { engine::Invoke(onClaimed, _type, _value); });
}

}  // namespace game
