/*
 * Turns analytics calls into JSON lines marked with the service they were meant for. Lines gather
 * in memory through the calls and go out when a poll finds half a second gone since the last timed
 * flush.
 */
#include "platform/services/AnalyticsLog.h"

#include <nlohmann/json.hpp>

namespace platform {

void AnalyticsLog::LogEvent(std::string_view name, const engine::AnalyticsParameters& parameters) {
    AddEvent("events", name, parameters);
    if (onEvent) onEvent(name, parameters);
}

void AnalyticsLog::SetUserProperty(std::string_view name, std::string_view value) {
    _lines.Add({{"service", "events"}, {"property", name}, {"value", value}});
}

void AnalyticsLog::SendCampaignEvent(std::string_view name, const engine::AnalyticsParameters& parameters) {
    // Events sent before the start are dropped, not kept for later.
    if (_campaignStarted) AddEvent("campaign", name, parameters);
}

void AnalyticsLog::TrackInstallEvent(std::string_view eventToken) {
    if (_installStarted) AddEvent("install", eventToken, {});
}

void AnalyticsLog::AddEvent(std::string_view service, std::string_view name,
                            const engine::AnalyticsParameters& parameters) {
    auto params = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type. A repeated name overwrites the earlier value.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    _lines.Add({{"service", service}, {"name", name}, {"params", std::move(params)}});
}

void AnalyticsLog::Poll() {
    // The first poll flushes at once; after one at 10.0 s the next comes at 10.5 s or later.
    if (_clock.RealSeconds() < _flushAt) return;
    _flushAt = _clock.RealSeconds() + 0.5;
    Flush();
}

}  // namespace platform
