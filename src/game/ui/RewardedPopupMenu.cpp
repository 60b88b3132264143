/*
 * Shows the claimed amount and starts the exit in the same call.
 */
#include "game/ui/RewardedPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void RewardedPopupMenu::Claimed(double value) {
    MoveOnscreen();
    MenuParts::ShowMoney(moneyValue, value);
    MoveOffscreen();
}

}  // namespace game
