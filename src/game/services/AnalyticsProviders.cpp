/*
 * Passes the calls of three analytics providers on to the device's one analytics service, each to
 * its own group of that service's functions. The provider classes add no fields, so whatever they
 * set up lives in the service. The campaign provider needs two steps, its keys at construction and
 * its start in Init, whereas the install provider starts as soon as it is constructed.
 */
#include "game/services/AnalyticsProviders.h"

#include "engine/scene/World.h"

namespace game {
namespace {

engine::AnalyticsService& Service() {
    return engine::TheDevice().analytics;
}

engine::AnalyticsParameters AsParameters(const AnalyticsTexts& texts) {
    engine::AnalyticsParameters parameters;
    // Keeps the order in which the texts are iterated; an empty set gives an empty parameter list.
    for (const auto& [key, value] : texts) parameters.push_back({key, value});
    return parameters;
}

}  // namespace

void EventAnalyticsProvider::LogEvent(std::string_view name, const AnalyticsTexts& paramDict) {
    Service().LogEvent(name, AsParameters(paramDict));
}

void EventAnalyticsProvider::SetUserProperty(std::string_view name, std::string_view value) {
    Service().SetUserProperty(name, value);
}

CampaignAttributionAnalytics::CampaignAttributionAnalytics(std::string_view developerKey, std::string_view appId) {
    Service().InitCampaign(developerKey, appId);
}

void CampaignAttributionAnalytics::Init() {
    Service().StartCampaign();
}

void CampaignAttributionAnalytics::LogEvent(std::string_view name, const AnalyticsTexts& paramDict) {
    Service().SendCampaignEvent(name, AsParameters(paramDict));
}

InstallAttributionAnalytics::InstallAttributionAnalytics(std::string_view appToken,
                                                         engine::AnalyticsService::Environment environment,
                                                         engine::AnalyticsService::LogLevel logLevel) {
    Service().StartInstall(appToken, environment, logLevel);
}

void InstallAttributionAnalytics::SendEvent(std::string_view eventToken) {
    Service().TrackInstallEvent(eventToken);
}

}  // namespace game
