/*
 * Pays money for taps, by hand or automatic, and runs the auto-tap offer. Both kinds of tap meet
 * in Tap, which pays and then gives the effect; only those by hand are counted towards the offer.
 * UpdateAutoTapOffer shows the offer once enough of them fall within one time window, and
 * AutoTapOfferClicked passes it on to MenuManager. While auto-tap runs, UpdateUI uses up its time
 * and StepAutoTap spaces its taps.
 */
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneObjectExtensions.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MenuParts.h"

namespace game {

void MakeoverMenu::MoneyClicked(engine::Rect& rect) {
    ++_autoTapCount;
    Hub().GameState().userProperties.IncreaseTapMoneyTimes(1);
    Tap(&rect);
}

// An automatic tap comes from nowhere, and only sounds.
void MakeoverMenu::Tap(engine::Rect* from) {
    // Rounded up, so that any income pays at least 1: 10 a second at a ratio of 0.25 gives 2.5,
    // paid as 3.
    const double money = std::ceil(Hub().RoomManager().TotalMoneyPerSecond() * static_cast<double>(m_MoneyPerTapRatio));
    Hub().GameAnalyticsManager().ClickMoney(money);
    Hub().GameState().AddMoney(money, true);
    // The money is already paid here; a hidden money button only goes without the effect.
    if (!engine::IsActive(m_MoneyClick)) return;

    if (!from) {
        Hub().GamePoolingManager().AddSoundMoney();
    } else if (const engine::Rect* counter = Hub().MenuManager().GetMoneyAnchor()) {
        Hub().GamePoolingManager().AddMoneyButtonEffect(engine::Canvas::ToLocal(from->WorldPosition()),
                                                        engine::Canvas::ToLocal(counter->WorldPosition()),
                                                        [] { Hub().MenuManager().PlayMoneyCounter(); });
    }
}

void MakeoverMenu::UpdateUI() {
    GameAdsManager& ads = Hub().GameAdsManager();
    const float delta = engine::Time().delta;
    if (ads.IsX2()) ads.SetX2Remaining(ads.X2Remaining() - delta);
    if (!ads.IsAutoTap()) return;
    ads.AutoTapReduce(delta);
    if (_autoTapOfferProgress) _autoTapOfferProgress->SetFillAmount(ads.AutoTapRemainingPercent());
}

void MakeoverMenu::StepAutoTap() {
    const GameAdsManager& ads = Hub().GameAdsManager();
    const double now = engine::Time().game;
    if (!ads.IsAutoTap() || ads.AutoTapPerSecond() <= 0) {
        // Zero means that no interval is running. The next active step just notes the time, so the
        // first tap comes one interval later.
        _startTime = 0;
    } else if (_startTime == 0) {
        _startTime = now;
    } else if (const double interval = 1.0f / static_cast<float>(ads.AutoTapPerSecond());
               now - _startTime >= interval) {
        Tap(nullptr);
        // Advancing by the interval instead of to `now` keeps the rate even: at 4 taps a second
        // from 10.0, a step at 10.3 taps and moves the start to 10.25, so the next is due at 10.5.
        // Each step taps at most once.
        _startTime += interval;
    }
}

void MakeoverMenu::UpdateAutoTapOffer() {
    if (!_autoTapOfferTrans || !Hub().GameTutorialManager().AllTutorialShown()) return;
    const GameAdsManager& ads = Hub().GameAdsManager();
    engine::Object& offer = *_autoTapOfferTrans;

    // The target has to be exceeded: with a target of 20, the 21st tap in the window makes the
    // offer due.
    const bool due = _autoTapCount > ads.RWAutoTapTarget() && ads.RWAutoTapShouldActive() &&
                     Hub().GameState().TotalMoneyPerSecond() > 0;
    if (due && !offer.ActiveInScene() && (!offer.Parent() || offer.Parent()->ActiveInScene())) {
        engine::SceneObjectExtensions::Active(&offer, true);
        Hub().GameAnalyticsManager().OfferRWAutoTapShow();
        _autoTapCount = 0;
    }
    if (offer.ActiveInScene()) MenuParts::UpdateOfflineMark(&offer);

    // The window runs out after the check above, so taps made just before its end still count.
    _autoTapDelta -= engine::Time().delta;
    if (_autoTapDelta <= 0) RestartTapWindow();
}

void MakeoverMenu::RestartTapWindow() {
    _autoTapDelta = Hub().GameAdsManager().RWAutoTapDelta();
    _autoTapCount = 0;
}

void MakeoverMenu::AutoTapOfferClicked() {
    const GameAdsManager& ads = Hub().GameAdsManager();
    if (MenuParts::IsLeaving(_autoTapOfferTrans)) return;  // it leaves only once taken
    // Without a ready video the offer stays up and can be pressed again later.
    if (!ads.IsRewardedReady()) {
        MenuParts::FlashNoVideoMark(_autoTapOfferTrans);
        return;
    }
    Hub().MenuManager().ShowOfferReward(ads.AutoTapOfferAmount(), OFFER_TYPE::auto_tap, 0);
    engine::SceneObjectExtensions::Active(_autoTapOfferTrans, false);
}

}  // namespace game
