/*
 * Holds the timers, settings and providers behind the rewarded offers, the boosts and the
 * interstitial breaks, and answers questions about their state. The instant-money and
 * double-income offers share the TimedOffer cycle, auto-tap has a plain wait of its own, and a
 * claimed x2 or auto-tap offer becomes a Boost. Readiness is asked of the first provider only,
 * while requests to load or show go to all of them. The lengths set here are defaults that the
 * remote configuration can replace.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/IGameAds.h"
#include "game/services/OfferType.h"

namespace engine {
class Json;
}

namespace game {

// The texts of the popups before and after a break.
struct ISMessage {
    std::string Start;
    std::string End;
};

// Times the three rewarded offers and the interstitial breaks, asks for their ads and grants what they pay.
class GameAdsManager : public engine::Component {
public:
    GameAdsManager() = default;
    // The manager owns its providers and hands itself to them when they are built, so it must stay
    // one object.
    GameAdsManager(const GameAdsManager&) = delete;

    void RemoteConfigUpdate(bool isOnline);

    // The instant-money offer.
    bool RWRandomShowing() const { return _random.remaining <= 0 && _random.showRemaining > 0; }
    // RWRandomShowing looks at the timers alone; this one also needs a ready video or a showing
    // tutorial.
    bool RWRandomShouldActive() const;
    bool RWRandomActiveWhenOutIncome() const;
    float RWRandomShouldActivePercent() const { return _random.WindowShare(); }
    // Seconds of the window already used up: a window of 10 s with 7 s left gives 3.
    float RWRandomTimeClick() const { return _random.showCountDown - _random.showRemaining; }
    float RWRandomShowCountDown() const { return _random.showCountDown; }
    bool RWRandomShow() const { return _random.shown; }
    void SetRWRandomShow(bool shown);
    double RandomOfferAmount() const;  // money

    // The double-income offer and its boost.
    bool RWX2ShouldActive() const { return _double.remaining < 0 && _double.showRemaining > 0 && IsRewardedReady(); }
    float RWX2ShouldActivePercent() const { return _double.WindowShare(); }
    float RWX2TimeClick() const { return _double.showCountDown - _double.showRemaining; }
    float RWX2ShowCountDown() const { return _double.showCountDown; }
    bool RWX2Show() const { return _double.shown; }
    // Sets the flag alone, whereas SetRWRandomShow also ends the countdown of its offer.
    void SetRWX2Show(bool shown) { _double.shown = shown; }
    double X2OfferAmount() const;  // seconds
    bool IsX2() const { return _x2.remaining > 0; }
    float X2() const { return _x2.length; }
    void SetX2(float seconds) { _x2.Grant(seconds); }
    float X2Remaining() const { return _x2.remaining; }
    // Replaces the time left and keeps the length, whereas SetX2 adds to the time and sets a new
    // length.
    void SetX2Remaining(float seconds) { _x2.remaining = seconds; }
    float X2RemainingPercent() const { return _x2.Share(); }

    // The auto-tap offer and its boost.
    bool RWAutoTapShouldActive() const { return _RWAutoTapRemaining < 0 && IsRewardedReady() && !IsAutoTap(); }
    float RWAutoTapDelta() const { return _RWAutoTapDelta; }
    int RWAutoTapTarget() const { return _RWAutoTapTarget; }
    int AutoTapPerSecond() const { return _autoTapPerSecond; }
    double AutoTapOfferAmount() const { return _autoTapOfferTimer; }  // seconds
    bool IsAutoTap() const { return _autoTap.remaining > 0; }
    float AutoTap() const { return _autoTap.length; }
    void SetAutoTap(float seconds) { _autoTap.Grant(seconds); }
    float AutoTapRemaining() const { return _autoTap.remaining; }
    float AutoTapRemainingPercent() const { return _autoTap.Share(); }
    // Does not stop at zero; IsAutoTap is false from zero downwards.
    void AutoTapReduce(float seconds) { _autoTap.remaining -= seconds; }

    void ResetCountDown();
    void ResetRandomCountDown() { _random.Restart(); }
    void ResetX2CountDown() { _double.Restart(); }
    // This offer has no window that runs out: once the wait is below zero, it stays due until this
    // call.
    void ResetAutoTapCountDown() { _RWAutoTapRemaining = _RWAutoTapCountDown; }

    // Rewards.
    bool IsRewardedReady() const { return !_providers.empty() && _providers.front()->IsRewardedReady(); }
    void ShowRewardedVideo(std::string_view type, double amount);
    // With the no-ads flag set, the reward counts as earned and the callback runs at once.
    void ShowRewardedVideo(const engine::Action& finished);  // runs only when the reward was earned
    void RewardedVideoAdRewarded(std::string_view type, double amount, bool isBuy);
    void OfferClaimed(OFFER_TYPE type, double amount);

    // Breaks.
    bool AllowISToShow() const;
    bool IsInterstitialReady() const { return !_providers.empty() && _providers.front()->IsInterstitialReady(); }
    void LoadInterstitial();
    void ShowInterstitial(const engine::Action& finished, const engine::Action& failed = {});  // one of the two runs
    std::optional<ISMessage> GetRandomMessage() const;
    int ISReward() const { return _isReward; }
    bool ISPrePopup() const { return _ISPrePopup; }

    bool IsNoAds() const { return _isNoAds; }
    void SetIsNoAds(bool noAds) { _isNoAds = noAds; }
    void ShowMediationDebugger();
    void AdOpened();
    void AdClosed();

    // The mediation fields are read once, in FirstFrame, so a later change to them neither adds
    // nor alters a provider.
    bool mediationSupport = true;
    std::string mediationSdkKey;
    std::string mediationAndroidInterstitialUnitId = "interstitial";
    std::string mediationAndroidRewardedUnitId = "rewarded";
    std::string epicX2ID = "E8";
    std::string epicInstantMoneyID = "E9";

private:
    // An offer waits out its countdown, then stands for the length of its window.
    struct TimedOffer {
        // The two lengths must stay declared before the running times, because members are
        // initialized in order of declaration and each running time takes its first value from its
        // length.
        float countDown;
        float showCountDown = 10;
        float remaining = countDown;
        float showRemaining = showCountDown;
        bool shown = false;

        void Step(float seconds, bool videoReady);
        void Restart();
        // The part of the window still left: 4 s of 10 s give 0.4. A window of zero length gives
        // 0, which avoids a division by zero.
        float WindowShare() const { return showCountDown > 0 ? showRemaining / showCountDown : 0; }
    };
    // FrameStep does not count a boost down. The time left changes through SetX2Remaining for x2
    // and through AutoTapReduce for auto-tap, besides new grants.
    struct Boost {
        float remaining = 0;
        float length = 0;  // of the latest grant

        void Grant(float seconds);
        // Zero before the first grant, when there is no length to divide by.
        float Share() const { return length > 0 ? remaining / length : 0; }
    };

    void FirstFrame() override;
    void FrameStep() override;
    static void ReportClaim(OFFER_TYPE type, double amount);
    void StepBreakCountdown(float seconds);
    void ReadBreakSettings(const engine::Json& config);
    bool RandomOfferCanBeTaken() const;

    // While this is empty, both readiness checks give false.
    std::vector<std::unique_ptr<IGameAds>> _providers;
    bool _isNoAds = false;

    TimedOffer _random{30};
    // How much of the random countdown must have passed before RWRandomActiveWhenOutIncome can
    // hold.
    float _RWOutIncomeCountDown = 15;
    // Seconds' worth of income that the instant-money offer pays before its bonus.
    int _randomOfferFactor = 20;

    TimedOffer _double{45};
    int _x2OfferTimer = 120;
    Boost _x2;

    float _RWAutoTapCountDown = 45;
    float _RWAutoTapRemaining = 45;
    float _RWAutoTapDelta = 10;
    int _RWAutoTapTarget = 3;
    int _autoTapOfferTimer = 120;
    int _autoTapPerSecond = 6;
    Boost _autoTap;

    float _ISCountDown = 60;
    float _ISRemaining = 60;
    // True until the load for the coming break has been considered; ShowInterstitial sets it
    // again.
    bool _needLoadIS = true;
    // The lowest milestone at which breaks may show, by customer; a customer without an entry
    // counts as 0.
    std::map<std::string, int, std::less<>> _ISMilestones;
    bool _ISPrePopup = false;
    int _isReward = 10;
    std::vector<ISMessage> _isMessage;
};

}  // namespace game
