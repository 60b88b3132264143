/*
 * Puts event logging and two attribution services behind one interface. Campaign set-up and start
 * are separate calls, while the install service receives its token, environment and log level as
 * it starts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The event analytics service and the two attribution services, which take nothing before they are started.
class AnalyticsService : public Service {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Error, Suppress };

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    virtual void InitCampaign(std::string_view developerKey, std::string_view appId) = 0;
    virtual void StartCampaign() = 0;
    // Takes the same parameter type as LogEvent, so one list can serve both calls.
    virtual void SendCampaignEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;

    virtual void StartInstall(std::string_view appToken, Environment environment, LogLevel logLevel) = 0;
    // An install event is identified by its token alone and carries no parameters.
    virtual void TrackInstallEvent(std::string_view eventToken) = 0;
};

}  // namespace engine
