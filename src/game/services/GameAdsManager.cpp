/*
 * Runs the game's ads from one frame step: the providers go first, then the break countdown, the
 * two timed offers and the wait for auto-tap. A reward named by type arrives in
 * RewardedVideoAdRewarded, which shows the popup and restarts the countdowns, while the payment
 * itself is made in OfferClaimed. With the no-ads flag set, a reward comes at once without a
 * video.
 */
#include "game/services/GameAdsManager.h"

#include "engine/base/LoggingUtils.h"
#include "engine/scene/World.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/content/EpicDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/GameSoundManager.h"
#include "game/services/MediationAds.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"

namespace game {

// The window's time runs only while a video is ready, and the offer restarts once that time falls
// below zero. With 30 s and 10 s, an offer comes due after 30 s, stands for 10 s of ready time and
// then waits 30 s again. Without a video it stays due and its window stays full.
void GameAdsManager::TimedOffer::Step(float seconds, bool videoReady) {
    remaining -= seconds;
    if (remaining >= 0 || !videoReady) return;
    showRemaining -= seconds;
    if (showRemaining < 0) Restart();
}

void GameAdsManager::TimedOffer::Restart() {
    showRemaining = showCountDown;
    remaining = countDown;
}

// Time adds up, but the length is that of the newest grant: 50 s left and a grant of 120 s give
// 170 s remaining and a length of 120 s.
void GameAdsManager::Boost::Grant(float seconds) {
    remaining += seconds;
    length = seconds;
}

void GameAdsManager::FirstFrame() {
    if (mediationSupport) {
        const MediationAds::Settings settings{mediationSdkKey, mediationAndroidInterstitialUnitId,
                                              mediationAndroidRewardedUnitId};
        _providers.push_back(std::make_unique<MediationAds>(*this, settings));
    }
    // The length may have changed from its default by now, so the running time is taken from it
    // afresh.
    _ISRemaining = _ISCountDown;
    for (const auto& provider : _providers) provider->Init();
}

void GameAdsManager::FrameStep() {
    for (const auto& provider : _providers) provider->FrameStep();
    const float seconds = engine::Time().delta;
    StepBreakCountdown(seconds);
    // Asked once, after the providers have stepped, so that both offers go by the same answer in a
    // frame.
    const bool videoReady = IsRewardedReady();
    _random.Step(seconds, videoReady);
    _double.Step(seconds, videoReady);
    _RWAutoTapRemaining -= seconds;
}

bool GameAdsManager::RandomOfferCanBeTaken() const {
    // While a tutorial is showing, the offer can be taken even with no video ready.
    return _random.showRemaining > 0 && (IsRewardedReady() || Hub().GameTutorialManager().IsTutorialShowing());
}

bool GameAdsManager::RWRandomShouldActive() const {
    return _random.remaining <= 0 && RandomOfferCanBeTaken();
}

bool GameAdsManager::RWRandomActiveWhenOutIncome() const {
    // Lets the offer come early: with a countdown of 30 s and an out-of-income wait of 15 s, this
    // holds once fewer than 15 s remain.
    return _random.remaining < _random.countDown - _RWOutIncomeCountDown && RandomOfferCanBeTaken();
}

void GameAdsManager::SetRWRandomShow(bool shown) {
    _random.shown = shown;
    if (shown) _random.remaining = 0;  // an offer that comes early opens its window at once
}

void GameAdsManager::ResetCountDown() {
    ResetRandomCountDown();
    ResetX2CountDown();
}

double GameAdsManager::RandomOfferAmount() const {
    // With the default factor of 20, an income of 100 per second gives 2000, and a bonus of 50
    // percent makes it 3000.
    const double plain = Hub().GameState().TotalMoneyPerSecond() * _randomOfferFactor;
    return plain + plain * EpicDatabase::CurrentBonus(epicInstantMoneyID) / 100;
}

double GameAdsManager::X2OfferAmount() const {
    return _x2OfferTimer * (1 + EpicDatabase::CurrentBonus(epicX2ID) / 100);
}

void GameAdsManager::ShowRewardedVideo(std::string_view type, double amount) {
    if (_isNoAds) {
        engine::LoggingUtils::LOGI("No rewarded video triggered");
        // Passing true for isBuy makes the claim be reported from here.
        return RewardedVideoAdRewarded(type, amount, true);
    }
    for (const auto& provider : _providers) provider->ShowRewardedVideo(type, amount);
}

void GameAdsManager::ShowRewardedVideo(const engine::Action& finished) {
    if (_isNoAds) {
        engine::LoggingUtils::LOGI("No rewarded video triggered");
        return engine::Invoke(finished);
    }
    // With no video ready the player gets the no-connection display, and the callback is dropped
    // without running.
    if (!IsRewardedReady()) return Hub().MenuManager().DisplayNoConnection();
    for (const auto& provider : _providers) provider->ShowRewardedVideo(finished);
}

void GameAdsManager::RewardedVideoAdRewarded(std::string_view type, double amount, bool isBuy) {
    Hub().MenuManager().DisplayRewardedPopup(amount, type);
    const auto offer = ParseOfferType(type);
    // An unknown type or offline earning gets the popup only. The other offers restart both timed
    // countdowns, whichever of them was taken, so that the next offer does not follow at once.
    if (!offer || offer == OFFER_TYPE::offline_earning) return;
    if (isBuy) ReportClaim(*offer, amount);
    ResetCountDown();
    if (offer == OFFER_TYPE::auto_tap) ResetAutoTapCountDown();
}

// The caller returns early for offline_earning, so it is not reported here; what is neither random
// nor x2 counts as auto-tap.
void GameAdsManager::ReportClaim(OFFER_TYPE type, double amount) {
    GameAnalyticsManager& analytics = Hub().GameAnalyticsManager();
    if (type == OFFER_TYPE::random) {
        analytics.ClaimRandom(amount);
        Hub().GameState().IncreaseRWInstantIncomeShown();
    } else if (type == OFFER_TYPE::x2) {
        analytics.ClaimX2(amount);
        Hub().GameState().IncreaseRWDoubleMoneyShown();
    } else {
        analytics.ClaimAutoTap(amount);
    }
}

// The amount is money for the random offer but seconds for the two boosts.
void GameAdsManager::OfferClaimed(OFFER_TYPE type, double amount) {
    if (type == OFFER_TYPE::random) {
        Hub().GameState().AddMoney(amount, true);
    } else if (type == OFFER_TYPE::x2) {
        SetX2(static_cast<float>(amount));
        Hub().GameLiveManager().UpdateViewEffect(static_cast<float>(_x2OfferTimer));
    } else if (type == OFFER_TYPE::auto_tap) {
        SetAutoTap(static_cast<float>(amount));
        Hub().GameLiveManager().UpdateViewEffect(static_cast<float>(_autoTapOfferTimer));
    }
}

void GameAdsManager::ShowMediationDebugger() {
    for (const auto& provider : _providers) provider->ShowMediationDebugger();
}

void GameAdsManager::AdOpened() {
    // AdClosed must follow, since it is what makes the game ready again and resumes the music.
    Hub().GameState().SetReady(false);
    Hub().GameSoundManager().PauseMusic();
}

void GameAdsManager::AdClosed() {
    Hub().GameState().SetReady(true);
    Hub().GameSoundManager().ResumeMusic();
    // The wait for the next break starts from the close, so time spent in the ad does not count
    // toward it.
    _ISRemaining = _ISCountDown;
}

}  // namespace game
