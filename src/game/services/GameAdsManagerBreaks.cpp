/*
 * Paces the interstitial breaks: a countdown falls with each step, an ad is requested in its
 * second half, and a call to show one starts the cycle again. _ISRemaining and _needLoadIS carry
 * that cycle from one method to the next.
 */
#include "engine/base/LoggingUtils.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"

namespace game {

void GameAdsManager::StepBreakCountdown(float seconds) {
    _ISRemaining -= seconds;
    // With a countdown of 60 s, this passes once fewer than 30 s remain. The flag then keeps the
    // request from being repeated each frame.
    if (!_needLoadIS || _ISRemaining >= _ISCountDown * 0.5f) return;
    _needLoadIS = false;
    if (!IsInterstitialReady()) LoadInterstitial();
}

void GameAdsManager::LoadInterstitial() {
    if (_isNoAds) return engine::LoggingUtils::LOGI("No FS triggered");
    for (const auto& provider : _providers) provider->LoadInterstitial();
}

bool GameAdsManager::AllowISToShow() const {
    const GameState& state = Hub().GameState();
    const auto lowest = _ISMilestones.find(state.Customer);
    return state.GetMilestone() >= (lowest == _ISMilestones.end() ? 0 : lowest->second) && _ISRemaining <= 0 &&
           IsInterstitialReady();
}

void GameAdsManager::ShowInterstitial(const engine::Action& finished, const engine::Action& failed) {
    _needLoadIS = true;
    // Restarted before the outcome is known, so a break that fails waits out a full countdown too.
    _ISRemaining = _ISCountDown;
    if (_isNoAds) {
        engine::Invoke(finished);
        return engine::LoggingUtils::LOGI("No interstitial triggered");
    }
    if (_providers.empty()) return engine::Invoke(failed);
    for (const auto& provider : _providers) provider->ShowInterstitial(finished, failed);
}

std::optional<ISMessage> GameAdsManager::GetRandomMessage() const {
    if (_isMessage.empty()) return std::nullopt;
    return _isMessage[engine::TheDevice().random.Range(0, static_cast<int>(_isMessage.size()))];
}

}  // namespace game
