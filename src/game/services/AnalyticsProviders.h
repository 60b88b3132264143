#pragma once

#include <string_view>

#include "engine/device/AnalyticsService.h"
#include "game/services/IGameAnalytics.h"

// The three providers, each over its part of the device's analytics service.
namespace game {

class EventAnalyticsProvider : public IGameAnalytics {
public:
    void LogEvent(std::string_view name, const AnalyticsTexts& paramDict) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

class CampaignAttributionAnalytics : public IGameAnalytics {
public:
    CampaignAttributionAnalytics(std::string_view developerKey, std::string_view appId);

    void Init() override;
    void LogEvent(std::string_view name, const AnalyticsTexts& paramDict) override;
};

// Hears only of ad clicks, as event tokens.
class InstallAttributionAnalytics : public IGameAnalytics {
public:
    InstallAttributionAnalytics(std::string_view appToken, engine::AnalyticsService::Environment environment,
                                engine::AnalyticsService::LogLevel logLevel);

    static void SendEvent(std::string_view eventToken);
};

}  // namespace game
