/*
 * Fills in an offer and hands the player's choice, with the stored type and value, to the matching
 * callback.
 */
#include "game/ui/RewardPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void RewardPopupMenu::Set(bool isFreeSupported, double value, OFFER_TYPE type, Choice watchAds, Choice free) {
    _value = value;
    _type = type;
    engine::SetActive(freeOffer, isFreeSupported);
    engine::SetActive(adsOffer, !isFreeSupported);
    onWatchAds = std::move(watchAds);
    onFree = std::move(free);
    MenuParts::ShowMoney(moneyValue, value);
}

void RewardPopupMenu::Choose(const Choice& choice) {
    // Further taps during the exit are dropped, so they don't run a choice again.
    if (IsMovingOff()) return;
    MoveOffscreen();
    engine::Invoke(choice, _type, _value);
}

}  // namespace game
