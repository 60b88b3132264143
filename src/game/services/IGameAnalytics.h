#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

using AnalyticsTexts = std::vector<std::pair<std::string, std::string>>;  // each key once

// An outside service that wants to hear what the player does. It overrides what it has a use for.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void Init() {}
    virtual void LogEvent(std::string_view /*name*/, const AnalyticsTexts& /*paramDict*/) {}
    virtual void SetUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}
};

}  // namespace game
