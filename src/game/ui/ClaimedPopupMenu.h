#pragma once

#include "game/services/OfferType.h"
#include "game/ui/PopupMenu.h"

namespace game {

// An offer's amount with a claim button.
class ClaimedPopupMenu : public PopupMenu {
public:
    void Set(double value, OFFER_TYPE type, std::function<void(OFFER_TYPE, double)> claimed);
    void Claimed();

    engine::Handle<engine::Text> moneyValue;

private:
    std::function<void(OFFER_TYPE, double)> onClaimed;
    double _value = 0;
    OFFER_TYPE _type = OFFER_TYPE::random;
};

}  // namespace game
