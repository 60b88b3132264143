#pragma once

#include <string>

#include "engine/device/AdMediation.h"
#include "game/services/IGameAds.h"

namespace game {

class GameAdsManager;

// Loads and shows ads through the ad-mediation service, reports each step of their life, retries failed loads and
// tells its host, which owns it, when an ad opens, pays and closes.
class MediationAds : public IGameAds {
public:
    struct Settings {
        std::string sdkKey;
        std::string interstitialAdUnitId;
        std::string rewardedAdUnitId;
    };

    MediationAds(GameAdsManager& host, Settings settings) : _host(host), _settings(std::move(settings)) {}

    void Init() override;
    void ShowMediationDebugger() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo(std::string_view type, double amount) override;
    void ShowRewardedVideo(engine::Action finished) override;
    void LoadInterstitial() override;
    void ShowInterstitial(engine::Action finished, engine::Action failed) override;
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;

private:
    // What waits for the ad on screen. It ends with that show, so no later ad can pay it.
    struct Show {
        engine::Action finished;
        engine::Action failed;
        bool hasRewarded = false;
    };

    void InterstitialNotice(const engine::AdNotice& notice);
    void RewardedNotice(const engine::AdNotice& notice);
    void RetryLater(int& attempts, engine::Action load);

    GameAdsManager& _host;
    Settings _settings;
    Show _show;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
};

}  // namespace game
