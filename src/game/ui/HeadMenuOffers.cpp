/*
 * Runs the two rewarded offers and shows the x2 boost while it lasts. UpdateRWRandom and
 * UpdateRWX2 compare whether an offer is due with the shown flag kept in GameAdsManager, and raise
 * or lower the button when the two differ. The click methods pass the tap to the offer's
 * OfferShowing, which decides whether it counts, and then hand the amount to the reward popup.
 * InitRef must have run for the sliders and amounts to be filled in.
 */
#include "engine/ui/Image.h"
#include "engine/ui/SceneObjectExtensions.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuParts.h"

namespace game {

namespace {

using engine::SceneObjectExtensions::Active;

bool HasIncome() {
    return Hub().GameState().TotalMoneyPerSecond() > 0;
}

template <class T>
T* FirstBelow(const engine::Object* object) {
    return object ? object->GetBelow<T>() : nullptr;
}

}  // namespace

void HeadMenu::InitRef() {
    _randomOfferProgress = FirstBelow<engine::Slider>(_randomOffer);
    _x2OfferProgress = FirstBelow<engine::Slider>(_x2Offer);
    _randomOfferValue = FirstBelow<engine::Text>(_randomOffer);
    _randomOfferFreeValue = FirstBelow<engine::Text>(_randomOfferFree);
}

void HeadMenu::UpdateX2Progress() {
    GameAdsManager& ads = Hub().GameAdsManager();
    engine::SetActive(_x2, ads.IsX2());
    if (!ads.IsX2()) return;
    MenuParts::ShowRemaining(_remaining, ads.X2RemainingPercent(), ads.X2Remaining());
    ads.ResetX2CountDown();
}

// Lowering takes several calls. The first one that finds the offer no longer due starts the
// button's exit, those during the exit leave it alone, and the shown flag falls only when the
// button is inactive.
void HeadMenu::UpdateRWRandom() {
    GameAdsManager& ads = Hub().GameAdsManager();
    if (m_rwRandomShowCountdown && Hub().GameTutorialManager().AllTutorialShown()) {
        if (IsRandomOfferDue()) {
            if (!ads.RWRandomShow()) RaiseRandomOffer();
            ShowRandomAmount();
            if (_randomOfferProgress) _randomOfferProgress->SetValue(ads.RWRandomShouldActivePercent());
        } else if (ads.RWRandomShow()) {
            if (!MenuParts::IsLeaving(_randomOffer)) LowerRandomOffer();
            if (!engine::IsActive(_randomOffer)) ads.SetRWRandomShow(false);
        }
    }
    // The free offer's amount is kept current even when the bar does not run the countdown or
    // tutorials are still open.
    if (engine::IsActive(_randomOfferFree)) ShowRandomAmount();
}

// Running out of money can make the offer due early, if GameAdsManager allows it. Either way there
// must be income.
bool HeadMenu::IsRandomOfferDue() {
    const GameAdsManager& ads = Hub().GameAdsManager();
    const bool due =
        ads.RWRandomShouldActive() || (ads.RWRandomActiveWhenOutIncome() && Hub().RoomManager().IsOutOfMoney());
    return due && HasIncome();
}

void HeadMenu::RaiseRandomOffer() {
    GameAdsManager& ads = Hub().GameAdsManager();
    ads.SetRWRandomShow(true);
    Active(_randomOffer, true);
    _randomShowing.Raised();
    if (_random) {
        _random->SetColor(_randomColorStart);
        // A tween left from the last showing would go on writing its own colour to the same image.
        _randomColorTween.Kill();
        // The colour reaches its target just as the show countdown ends. The lambda holds its own
        // handle to the image and does not reach through the menu.
        _randomColorTween =
            engine::Tween::Value(*_random, _randomColorStart, _randomColorTarget, ads.RWRandomShowCountDown(),
                                 [image = _random](engine::Color color) { image->SetColor(color); });
    }
    Hub().GameAnalyticsManager().OfferRWRandomShow();
}

void HeadMenu::LowerRandomOffer() {
    // Only a button that is up has a showing to end, so an inactive one is not reported as
    // lowered.
    if (engine::IsActive(_randomOffer)) _randomShowing.Lowered();
    Active(_randomOffer, false);
}

void HeadMenu::ShowRandomAmount() {
    const double amount = Hub().GameAdsManager().RandomOfferAmount();
    // One remembered amount serves both texts, so they are written together or not at all.
    if (std::exchange(_shownRandomAmount, amount) == amount) return;
    MenuParts::ShowMoney(_randomOfferValue, amount);
    MenuParts::ShowMoney(_randomOfferFreeValue, amount);
}

void HeadMenu::UpdateRWX2() {
    // While the bar does not run this offer, or tutorials are still to be shown, the button is
    // neither raised nor lowered and only its offline mark is kept up.
    if (!m_rwX2ShowCountdown || !Hub().GameTutorialManager().AllTutorialShown()) {
        MenuParts::UpdateOfflineMark(_x2Offer);
        return;
    }
    GameAdsManager& ads = Hub().GameAdsManager();
    const bool due = ads.RWX2ShouldActive() && HasIncome();
    // Acting only on a change counts each showing once in the analytics, however often this is
    // called while the offer stays due.
    if (due != ads.RWX2Show()) {
        ads.SetRWX2Show(due);
        Active(_x2Offer, due);
        if (due) {
            _x2Showing.Raised();
            Hub().GameAnalyticsManager().OfferRWX2Show();
        } else {
            _x2Showing.Lowered();
        }
    }
    if (due && _x2OfferProgress) _x2OfferProgress->SetValue(ads.RWX2ShouldActivePercent());
}

// Both offers check that they are still due: a claim restarts their countdowns at once, while the button only begins
// to leave in the next frame, so a second finger on it in the same frame finds the offer taken. A tap that lifts
// while the button fades out, its window just closed, still takes it (OfferShowing).
void HeadMenu::RandomOfferClicked() {
    const bool leaving = MenuParts::IsLeaving(_randomOffer);
    // Whether the offer is still due is asked only of a button that is not leaving. For a leaving
    // one the answer would be no, as its window has closed, so TakeTap gets the leaving state as
    // well.
    if (!_randomShowing.TakeTap(leaving, !leaving && IsRandomOfferDue())) return;
    GameAdsManager& ads = Hub().GameAdsManager();
    const double amount = ads.RandomOfferAmount();
    // During a tutorial the reward is given directly, with no popup, and the tap is not added to
    // the player's count.
    if (Hub().GameTutorialManager().IsTutorialShowing()) {
        ads.RewardedVideoAdRewarded(OfferTypeName(OFFER_TYPE::random), amount, false);
        return;
    }
    // A tap on a leaving button came after the window ran out, so the whole length of the
    // countdown is passed as its click time.
    const float timeClick = leaving ? ads.RWRandomShowCountDown() : ads.RWRandomTimeClick();
    Hub().MenuManager().ShowOfferReward(amount, OFFER_TYPE::random, timeClick);
    Hub().GameState().userProperties.IncreaseReceiveInstantMoneyTimes(1);
}

void HeadMenu::X2OfferClicked() {
    const bool leaving = MenuParts::IsLeaving(_x2Offer);
    const GameAdsManager& ads = Hub().GameAdsManager();
    // This comes before TakeTap, so a tap made while no video is ready does not take the offer.
    if (!ads.IsRewardedReady()) {
        if (!leaving) MenuParts::FlashNoVideoMark(_x2Offer);
        return;
    }
    if (!_x2Showing.TakeTap(leaving, !leaving && ads.RWX2ShouldActive())) return;
    const float timeClick = leaving ? ads.RWX2ShowCountDown() : ads.RWX2TimeClick();
    Hub().MenuManager().ShowOfferReward(ads.X2OfferAmount(), OFFER_TYPE::x2, timeClick);
    Hub().GameState().userProperties.IncreaseReceiveAdsCampaignTimes(1);
}

}  // namespace game
