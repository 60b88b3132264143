#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "game/core/ABTests.h"
#include "game/core/IRemoteConfig.h"

namespace game {

// The one front through which the managers read the remote configuration. Whatever it answers comes from a server:
// the numbers are finite, but any of them may be negative or huge.
class GameConfigManager {
public:
    explicit GameConfigManager(ConfigReport report);  // reports come in later frames

    void RemoteConfigUpdate(bool isOnline);  // the A/B step

    // A whole value, or the default when its text is empty. No override applies.
    std::string GetValueString(std::string_view key, std::string_view defaultValue) const;
    bool GetValueBool(std::string_view key, bool defaultValue) const;
    double GetValueDouble(std::string_view key, double defaultValue) const;
    std::int64_t GetValueLong(std::string_view key, std::int64_t defaultValue) const;
    engine::Json GetValueJson(std::string_view key, std::string_view defaultText = {}) const;  // that text, parsed

    // One field of a JSON value; an A/B override or a cached value wins. The default is for an absent key only:
    // a key that is there without the field reads as 0, false or "". An empty field name gives the whole text.
    engine::Json GetConfigValue(std::string_view config, std::string_view field, const engine::Json& defaultValue,
                                bool cacheConfig);
    std::string GetConfigValueString(std::string_view config, std::string_view field, std::string_view defaultValue,
                                     bool cacheConfig);
    float GetConfigValueFloat(std::string_view config, std::string_view field, float defaultValue, bool cacheConfig);
    bool GetConfigValueBool(std::string_view config, std::string_view field, bool defaultValue, bool cacheConfig);
    double GetConfigValueDouble(std::string_view config, std::string_view field, double defaultValue, bool cacheConfig);
    std::int64_t GetConfigValueLong(std::string_view config, std::string_view field, std::int64_t defaultValue,
                                    bool cacheConfig);

private:
    std::unique_ptr<IRemoteConfig> _client;
    ConfigOverrides _overrides;
    std::string _firstVersion;
};

}  // namespace game
