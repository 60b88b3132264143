/*
 * Carries offers from their popups to the payout. An accepted offer goes to the ads manager under
 * its type's name, and DisplayRewardedPopup turns such a name back into a type before it shows the
 * toast and reports the claim. Offline earnings take their own path: their two claims share one
 * guard and pay straight into the game state through PayReward. A random offer and a paid reward
 * both end in the money burst, which plays the counter's clip through its callback.
 */
#include "engine/scene/Timer.h"
#include "engine/ui/Canvas.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuParts.h"
#include "game/ui/OfflineEarningPopupMenu.h"
#include "game/ui/RewardPopupMenu.h"
#include "game/ui/RewardedPopupMenu.h"

namespace game {

namespace {

constexpr float MoneyBurstSeconds = 4;

template <class Popup>
Popup* PopupOf(const std::map<OFFER_TYPE, engine::Handle<Popup>>& popups, OFFER_TYPE type) {
    const auto found = popups.find(type);
    return found == popups.end() ? nullptr : found->second.Get();
}

}  // namespace

void MenuManager::ShowOfferReward(double amount, OFFER_TYPE type, float timeClick) {
    // A card still held down would otherwise go on buying behind the video.
    DeactiveHoldUpgrade();
    GameAnalyticsManager& analytics = Hub().GameAnalyticsManager();
    switch (type) {
        case OFFER_TYPE::random: analytics.OfferRWRandomClick(amount, timeClick); break;
        case OFFER_TYPE::x2: analytics.OfferRWX2Click(amount, timeClick); break;
        case OFFER_TYPE::auto_tap: analytics.OfferRWAutoTapClick(amount, timeClick); break;
        case OFFER_TYPE::offline_earning: break;
    }
    Hub().GameAdsManager().ShowRewardedVideo(OfferTypeName(type), amount);
}

void MenuManager::DisplayRewardedPopup(double amount, std::string_view type) {
    const auto offer = ParseOfferType(type);
    // A name that is no offer type stops here, before the toast, the claim and the boost to the
    // live views.
    if (!offer) return;
    if (RewardedPopupMenu* toast = PopupOf(m_rewardedPopup, *offer)) toast->Claimed(amount);
    Hub().GameAdsManager().OfferClaimed(*offer, amount);
    if (offer == OFFER_TYPE::random) DisplayMoneyRewardEffect();
    Hub().GameLiveManager().IncreaseLiveView(LiveViewUpdateType::INCREASE_FAST);
}

void MenuManager::DisplayMoneyRewardEffect() {
    engine::Object* button = GetMoneyClick();
    if (!button) return;
    const engine::Vec2 position = engine::Canvas::ToLocal(engine::RectOf(*button).WorldPosition());
    Hub().GamePoolingManager().AddForceMoneyEffect(position, MoneyBurstSeconds, [this] { PlayMoneyCounter(); });
}

void MenuManager::PlayMoneyCounter() {
    if (m_moneyAnchor) MenuParts::PlayClip(&m_moneyAnchor->Owner());
}

void MenuManager::PayReward(double amount) {
    // The money is added before the effect starts, so the payment holds even when there is no
    // button to burst from.
    Hub().GameState().AddMoney(amount, true);
    DisplayMoneyRewardEffect();
}

void MenuManager::DisplayOfferPopup(OFFER_TYPE type, bool value, double amount, bool isFreeSupported, float timeClick) {
    RewardPopupMenu* popup = PopupOf(m_rewardPopup, type);
    if (!popup) return;
    // Hiding leaves the popup's amount and callbacks as they were; only showing replaces them.
    if (!value) {
        popup->MoveOffscreen();
        return;
    }
    const auto watchAds = [this, timeClick](OFFER_TYPE offer, double worth) {
        ShowOfferReward(worth, offer, timeClick);
    };
    // The free path skips the video and ShowOfferReward, and with it the click report, and goes
    // straight to the step that grants the reward.
    const auto free = [](OFFER_TYPE offer, double worth) {
        Hub().GameAdsManager().RewardedVideoAdRewarded(OfferTypeName(offer), worth, false);
    };
    popup->Set(isFreeSupported, amount, type, watchAds, free);
    popup->MoveOnscreen();
}

void MenuManager::SwitchStatus(engine::Object* go, bool value, float duration) {
    if (!go) return;
    go->SetActive(value);
    // The end state is the opposite of `value`, not the state before the call: true with a
    // duration of 2 shows the object now and hides it two seconds later.
    engine::Timer::DelayedCall(
        duration, [object = Ref<engine::Object>(go), value] { engine::SetActive(object, !value); }, this);
}

void MenuManager::DisplayOfflineEarningPopup(double seconds, double amount, double amountExtra) {
    // A second call while the popup is up must not reach Set, as it would install new claims with
    // a fresh, unpaid flag.
    if (!Hub().GameTutorialManager().AllTutorialShown() || offlineEarningPopup->Owner().ActiveInScene()) return;

    // The popup stays up while a video is asked for, so the two claims could otherwise both come through.
    const auto payOnce = [this, paid = std::make_shared<bool>(false)](double money) {
        if (!std::exchange(*paid, true)) PayReward(money);
    };
    const auto claimed = [payOnce](double away, double money) {
        Hub().GameAnalyticsManager().OfflineEarning(away, money);
        payOnce(money);
    };
    const auto claimedExtra = [this, payOnce](double /*away*/, double money) {
        Hub().GameAnalyticsManager().OfflineEarningAds();
        Hub().GameAdsManager().ShowRewardedVideo([this, payOnce, money] {
            payOnce(money);
            // The extra claim leaves the popup open while the video runs, so it is moved off here,
            // once the reward has come.
            offlineEarningPopup->MoveOffscreen();
        });
    };
    offlineEarningPopup->Set(amount, amountExtra, seconds, claimed, claimedExtra);
    offlineEarningPopup->MoveOnscreen();
}

}  // namespace game
