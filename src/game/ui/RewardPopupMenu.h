#pragma once

#include "game/services/OfferType.h"
#include "game/ui/PopupMenu.h"

namespace game {

// A rewarded offer, to be had for free or for a video.
class RewardPopupMenu : public PopupMenu {
public:
    using Choice = std::function<void(OFFER_TYPE, double)>;

    void Set(bool isFreeSupported, double value, OFFER_TYPE type, Choice watchAds, Choice free);
    void FreeClicked() { Choose(onFree); }
    void WatchAdsClicked() { Choose(onWatchAds); }

    engine::Handle<engine::Text> moneyValue;
    engine::Handle<engine::Object> freeOffer;
    engine::Handle<engine::Object> adsOffer;

private:
    void Choose(const Choice& choice);

    Choice onWatchAds;
    Choice onFree;
    double _value = 0;
    OFFER_TYPE _type = OFFER_TYPE::random;
};

}  // namespace game
