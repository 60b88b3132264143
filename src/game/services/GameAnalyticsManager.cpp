/*
 * Builds the list of analytics providers once and passes key-value events and user properties to
 * each of them in turn. Created must run first, since until then the list is empty and whatever is
 * logged reaches nobody. The attribution events bypass the list and go straight to the
 * install-attribution class.
 */
#include "game/services/GameAnalyticsManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/AnalyticsProviders.h"

namespace game {

void GameAnalyticsManager::Created() {
    _gameAnalytics.push_back(std::make_unique<EventAnalyticsProvider>());
    if (campaignAttributionEnable)
        _gameAnalytics.push_back(
            std::make_unique<CampaignAttributionAnalytics>(campaignAttributionDevKey, campaignAttributionAppID));
    if (installAttributionEnable)
        _gameAnalytics.push_back(std::make_unique<InstallAttributionAnalytics>(appTokenAndroid, environment, logLevel));
    // Init runs after the whole list is built, in the order of insertion.
    for (const auto& provider : _gameAnalytics) provider->Init();
}

void GameAnalyticsManager::LogEvent(Text name, const KeyValuePairs& keyValuePairs) {
    AnalyticsTexts texts;
    // Pairs are read two at a time and the first use of a key wins: {"a", "1", "a", "2", "b",
    // null, "c"} sends only a=1. Writing i + 1 < size also copes with an empty list, where size -
    // 1 would wrap around.
    for (size_t i = 0; i + 1 < keyValuePairs.size(); i += 2) {
        const std::string key = keyValuePairs[i].value_or("");
        const auto& value = keyValuePairs[i + 1];
        const bool isNew = std::ranges::find(texts, key, &AnalyticsTexts::value_type::first) == texts.end();
        if (!key.empty() && value && isNew) texts.emplace_back(key, *value);
    }
    for (const auto& provider : _gameAnalytics) provider->LogEvent(name, texts);
}

void GameAnalyticsManager::SetProperties(const std::string& name, const std::string& value) {
    for (const auto& provider : _gameAnalytics) provider->SetUserProperty(name, value);
}

void GameAnalyticsManager::InitAnalyticsEvent() {
    GameState& state = Hub().GameState();
    state.UserPropertiesUpdate.Add(*this, &GameAnalyticsManager::SetProperties);
    // Publishing comes after subscribing, so that SetProperties hears this first round too.
    state.PublishUserProperties();
}

void GameAnalyticsManager::LogEventAttribution(Text token) {
    if (installAttributionEnable) InstallAttributionAnalytics::SendEvent(token);
}

// The install-attribution service takes no revenue figures, so they end here.
void GameAnalyticsManager::TrackAdRevenueAttribution(double /*revenue*/, Text /*networkName*/,
                                                     Text /*adUnitIdentifier*/, Text /*placement*/) {}

}  // namespace game
