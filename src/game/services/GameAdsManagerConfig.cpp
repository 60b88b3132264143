/*
 * Reads the "config_ads" report over the ads manager's current settings. A missing key keeps the
 * present value, because each field is passed as its own fallback. A changed countdown length
 * takes hold when that countdown next restarts.
 */
#include <algorithm>

#include "engine/base/Json.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/services/GameAdsManager.h"

namespace game {

// A report changes lengths only: what is already running keeps its time. No reward may come out negative.
void GameAdsManager::RemoteConfigUpdate(bool /*isOnline*/) {
    const engine::Json config = Hub().GameConfigManager().GetValueJson("config_ads");
    const auto readSeconds = [&](std::string_view key, float& field) { field = config[key].Float(field); };
    // Clamped after the read, so a reported -5 is stored as 0.
    const auto readCount = [&](std::string_view key, int& field) { field = std::max(0, config[key].Int(field)); };

    readSeconds("isCountdown", _ISCountDown);
    _ISPrePopup = config["isPrePopup"].Bool(_ISPrePopup);
    readSeconds("outIncomeCountdown", _RWOutIncomeCountDown);
    readSeconds("randomCountdown", _random.countDown);
    readSeconds("randomShowCountdown", _random.showCountDown);
    readSeconds("x2Countdown", _double.countDown);
    readSeconds("x2ShowCountdown", _double.showCountDown);
    readCount("x2OfferTimer", _x2OfferTimer);
    readCount("randomOfferFactor", _randomOfferFactor);
    readSeconds("autoTapCountdown", _RWAutoTapCountDown);
    readSeconds("autoTapDelta", _RWAutoTapDelta);
    readCount("autoTapTarget", _RWAutoTapTarget);
    readCount("autoTapOfferTimer", _autoTapOfferTimer);
    readCount("autoTapPerSecond", _autoTapPerSecond);
    ReadBreakSettings(config);
}

void GameAdsManager::ReadBreakSettings(const engine::Json& config) {
    // The old milestones go only when the report brings the key: a report without it keeps them,
    // and an empty set removes them all.
    if (config.Has("isMilestones")) _ISMilestones.clear();
    for (const auto& [customer, milestone] : config["isMilestones"].Members())
        _ISMilestones[customer] = milestone.Int();

    const engine::Json reward = config["isReward"];
    _isReward = std::max(0, reward["reward"].Int(_isReward));
    // Reports can come more than once and the loop appends, so without this the same messages
    // would pile up. A report with no message key leaves the earlier ones in place.
    if (reward.Has("message")) _isMessage.clear();
    for (const engine::Json& pair : reward["message"].Items())
        _isMessage.push_back({pair["start"].Text(), pair["end"].Text()});
}

}  // namespace game
