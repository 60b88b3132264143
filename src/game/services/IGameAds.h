/*
 * Lets the game load, check and show ads through one interface, whichever service supplies them.
 */
#pragma once

#include <string_view>

#include "engine/scene/Event.h"

namespace game {

// A source of full-screen ads.
class IGameAds {
public:
    virtual ~IGameAds() = default;

    virtual void Init() = 0;
    // Empty rather than pure, so a source without work per frame need not override it.
    virtual void FrameStep() {}
    virtual void ShowMediationDebugger() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::string_view type, double amount) = 0;
    virtual void ShowRewardedVideo(engine::Action finished) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(engine::Action finished, engine::Action failed) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady() const = 0;
};

}  // namespace game
