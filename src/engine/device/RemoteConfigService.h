#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace engine {

// Completions arrive at the start of a later frame, never within the call.
class RemoteConfigService : public Service {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual void CheckDependencies(Completion done) = 0;
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    virtual void Fetch(Completion done) = 0;     // always afresh
    virtual void Activate(Completion done) = 0;  // the fetched values become current, also for later runs
    virtual std::string Value(std::string_view key) const = 0;  // "" for an unknown key
};

}  // namespace engine
