#pragma once

#include <functional>

#include "engine/device/AnalyticsService.h"
#include "engine/device/Clock.h"
#include "platform/files/JsonLines.h"

namespace platform {

// All three analytics services, as lines in one file. Keys and app tokens are never written.
class AnalyticsLog : public engine::AnalyticsService {
public:
    AnalyticsLog(std::string path, const engine::Clock& clock) : _lines(std::move(path)), _clock(clock) {}

    void LogEvent(std::string_view name, const engine::AnalyticsParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    void InitCampaign(std::string_view /*developerKey*/, std::string_view /*appId*/) override { _campaignKnown = true; }
    void StartCampaign() override { _campaignStarted = _campaignKnown; }
    void SendCampaignEvent(std::string_view name, const engine::AnalyticsParameters& parameters) override;

    void StartInstall(std::string_view /*appToken*/, Environment /*environment*/, LogLevel /*logLevel*/) override {
        _installStarted = true;
    }
    void TrackInstallEvent(std::string_view eventToken) override;

    void Poll() override;  // flushes twice a second
    void Flush() { _lines.Flush(); }

    std::function<void(std::string_view, const engine::AnalyticsParameters&)> onEvent;  // for tests to listen in

private:
    void AddEvent(std::string_view service, std::string_view name, const engine::AnalyticsParameters& parameters);

    JsonLines _lines;
    const engine::Clock& _clock;
    double _flushAt = 0;
    bool _campaignKnown = false;
    bool _campaignStarted = false;
    bool _installStarted = false;
};

}  // namespace platform
