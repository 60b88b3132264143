/*
 * Runs interstitial and rewarded ads through the engine's mediation service. Init starts the
 * service and subscribes to both formats; from then on the notices drive everything: they log
 * events, keep a next ad loading and report the closing to the host. A show call stores its
 * callbacks in _show, and the notice that ends the ad takes them out again. Both formats share
 * that one slot, so the code relies on a single ad being on screen at a time.
 */
#include "game/services/MediationAds.h"

#include <algorithm>

#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {

using engine::AdFormat;
using engine::AdNotice;
using Kind = AdNotice::Kind;

namespace {

engine::AdMediation& Service() {
    return engine::TheDevice().ads;
}

GameAnalyticsManager& Analytics() {
    return Hub().GameAnalyticsManager();
}

void TrackRevenue(const AdNotice& notice) {
    Analytics().TrackAdRevenueAttribution(notice.revenue, notice.networkName, notice.adUnitId, notice.placement);
}

}  // namespace

void MediationAds::Init() {
    Service().Start(_settings.sdkKey, [this] {
        // Subscribing comes before loading, so that the outcome of the very first load is not
        // missed.
        Service().Subscribe(AdFormat::Interstitial, [this](const AdNotice& notice) { InterstitialNotice(notice); });
        LoadInterstitial();
        Service().Subscribe(AdFormat::Rewarded, [this](const AdNotice& notice) { RewardedNotice(notice); });
        LoadRewardedVideo();
    });
}

void MediationAds::ShowMediationDebugger() {
    Service().ShowDebugger();
}

void MediationAds::LoadInterstitial() {
    Analytics().LogEvent("fullads_request");
    Service().Load(AdFormat::Interstitial, _settings.interstitialAdUnitId);
}

void MediationAds::LoadRewardedVideo() {
    Service().Load(AdFormat::Rewarded, _settings.rewardedAdUnitId);
}

bool MediationAds::IsInterstitialReady() const {
    return Service().IsReady(AdFormat::Interstitial, _settings.interstitialAdUnitId);
}

bool MediationAds::IsRewardedReady() const {
    return Service().IsReady(AdFormat::Rewarded, _settings.rewardedAdUnitId);
}

void MediationAds::ShowRewardedVideo(std::string_view type, double amount) {
    // The type is copied into a string because the view may no longer be valid when the ad ends,
    // long after this call returns.
    ShowRewardedVideo(
        [this, offer = std::string(type), amount] { _host.RewardedVideoAdRewarded(offer, amount, true); });
}

void MediationAds::ShowRewardedVideo(engine::Action finished) {
    // With no ad ready, just the event is logged and finished is not called.
    if (!IsRewardedReady()) return Analytics().LogEvent("videoads_show_notready");
    Analytics().LogEvent("videoads_show_ready");
    // Stored before Show, since the notices that need it may follow at once. Assigning a whole new
    // value also clears hasRewarded from an earlier ad.
    _show = {std::move(finished)};
    _host.AdOpened();
    Service().Show(AdFormat::Rewarded, _settings.rewardedAdUnitId);
}

void MediationAds::ShowInterstitial(engine::Action finished, engine::Action failed) {
    Analytics().LogEvent("fullads_show_called");
    if (!IsInterstitialReady()) {
        Analytics().LogEvent("fullads_show_notready");
        // Unlike a rewarded ad, an interstitial tells its caller at once that nothing was shown,
        // so the game can go on.
        return engine::Invoke(failed);
    }
    Analytics().LogEvent("fullads_show_ready");
    _show = {std::move(finished), std::move(failed)};
    _host.AdOpened();
    Service().Show(AdFormat::Interstitial, _settings.interstitialAdUnitId);
}

void MediationAds::InterstitialNotice(const AdNotice& notice) {
    switch (notice.kind) {
        // A success resets the waiting time, so the next failure starts again at 2 seconds.
        case Kind::Loaded: _interstitialRetryAttempt = 0; return Analytics().LogEvent("fullads_request_success");
        case Kind::LoadFailed:
            Analytics().LogEvent("fullads_request_failed");
            // The retry goes through the host, whereas the rewarded one loads directly.
            return RetryLater(_interstitialRetryAttempt, [this] { _host.LoadInterstitial(); });
        case Kind::Displayed: return Analytics().LogEvent("fullads_show_success");
        case Kind::DisplayFailed:
            Analytics().LogEvent("fullads_show_failed");
            LoadInterstitial();
            _host.AdClosed();
            // The slot is emptied before the callback runs, so a callback that shows another ad
            // can fill it without losing its entry afterwards.
            return engine::Invoke(std::exchange(_show, {}).failed);
        case Kind::Clicked:
            Analytics().LogEvent("fullads_click");
            return Analytics().LogEventAttribution(Analytics().tokenFullAdsClickAndroid);
        case Kind::Hidden:
            LoadInterstitial();
            Analytics().LogEvent("fullads_finish");
            _host.AdClosed();
            // The host hears of the closing first, and only then does the caller continue.
            return engine::Invoke(std::exchange(_show, {}).finished);
        case Kind::RevenuePaid: return TrackRevenue(notice);
        // Listed to complete the switch; an interstitial grants no reward.
        case Kind::RewardReceived: return;
    }
}

void MediationAds::RewardedNotice(const AdNotice& notice) {
    switch (notice.kind) {
        case Kind::Loaded: _rewardedRetryAttempt = 0; return Analytics().LogEvent("videoads_loaded");
        case Kind::LoadFailed:
            Analytics().LogEvent("videoads_failed_to_load");
            return RetryLater(_rewardedRetryAttempt, [this] { LoadRewardedVideo(); });
        case Kind::Displayed: return Analytics().LogEvent("videoads_show");
        case Kind::Clicked:
            Analytics().LogEvent("videoads_click");
            return Analytics().LogEventAttribution(Analytics().tokenVideoAdsClickAndroid);
        // Only noted here: the caller's action waits for Hidden, so it does not run while the ad
        // still covers the game.
        case Kind::RewardReceived: _show.hasRewarded = true; return Analytics().LogEvent("videoads_rewardreceived");
        // A failed display shares the clean-up of a closed ad; as no reward was noted, finished is
        // not called.
        case Kind::DisplayFailed: Analytics().LogEvent("videoads_show_failed"); [[fallthrough]];
        case Kind::Hidden:
            // An ad closed early leaves hasRewarded false and its action is dropped. The reward
            // comes before AdClosed, the reverse of the order used for interstitials.
            if (const Show ended = std::exchange(_show, {}); ended.hasRewarded) engine::Invoke(ended.finished);
            _host.AdClosed();
            return LoadRewardedVideo();
        case Kind::RevenuePaid: return TrackRevenue(notice);
    }
}

// After 2, 4, 8, 16 and 32 seconds, then every 64.
void MediationAds::RetryLater(int& attempts, engine::Action load) {
    // The counter belongs to the caller's format, so failures of one do not slow the other. The
    // limit of 6 keeps the shift at 1 << 6 = 64 however long the failures last.
    attempts = std::min(6, attempts + 1);
    _host.StartRoutine(engine::Timer::InGameTime(1 << attempts, std::move(load)));
}

}  // namespace game
