/*
 * Turns the time spent away into one popup offer, worth that time at the room's income and held
 * between a minimum and a maximum. The polled update waits until the settings have been read and
 * no rewarded popup or tutorial is showing, then decides once until the component resumes.
 */
#include "game/core/GameOfflineEarningManager.h"

#include <cmath>

#include "engine/base/DoubleExtensions.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"

namespace game {

void GameOfflineEarningManager::RemoteConfigUpdate(bool /*isOnline*/) {
    _configured = true;
    const engine::Json config = Hub().GameConfigManager().GetValueJson("config_offline");
    // Without this key the present thresholds and factor stay, and offers are still made with
    // them.
    if (!config.Has("thresholdMinute")) return;
    _thresholdSeconds = config["thresholdMinute"].Float() * 60;
    _maximumSeconds = config["maxEarningMinute"].Float() * 60;
    _minimumSeconds = config["minEarningMinute"].Float() * 60;
    _factor = config["earningFactor"].Float();
}

void GameOfflineEarningManager::UpdateOfflineEarning() {
    if (!_configured || _decided) return;
    if (Hub().MenuManager().RewardedPopupVisible() || Hub().GameTutorialManager().IsTutorialShowing()) return;
    // Set before the tests below, so an absence that is too short is settled too.
    _decided = true;

    const double seconds = Hub().OfflineTimeSeconds();
    if (seconds <= _thresholdSeconds) return;
    const double income = Hub().GameState().TotalMoneyPerSecond();
    // With the defaults and an income of 2, 200 seconds count as 300 and earn 600, while 600
    // seconds earn 1200.
    const double earned = engine::DoubleExtensions::Clamp(
        seconds * income * _factor, income * _minimumSeconds * _factor, income * _maximumSeconds * _factor);
    const double amount = std::nearbyint(earned);  // a half goes to the even neighbour
    if (amount <= 0 || !std::isfinite(amount)) return;
    Hub().MenuManager().DisplayOfflineEarningPopup(seconds, amount, amount * 2);
    Hub().GameState().userProperties.IncreaseOfflineEarningTimes(1);
}

}  // namespace game
