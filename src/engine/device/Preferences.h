#pragma once

#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace engine {

// Small values that outlast the run. Each change is on disk when the call returns.
class Preferences : public Service {
public:
    virtual bool Has(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;             // 0 when missing
    virtual std::string GetString(std::string_view key) const = 0;  // "" when missing
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace engine
