#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

// Told once with false (the values of an earlier run, or none), and once more with true after a successful fetch.
using ConfigReport = std::function<void(bool isOnline)>;

// Each read answers the default when the key's text is empty.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void Init(std::map<std::string, std::string> defaults, ConfigReport complete) = 0;
    virtual std::string GetValueString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual double GetValueDouble(std::string_view key, double defaultValue) const = 0;
    virtual std::int64_t GetValueLong(std::string_view key, std::int64_t defaultValue) const = 0;
    virtual bool GetValueBool(std::string_view key, bool defaultValue) const = 0;
};

}  // namespace game
