#pragma once

#include <memory>

#include "game/core/IRemoteConfig.h"

namespace game {

// The device's remote-configuration service. When its dependency check fails there is no report at all.
class RemoteConfigClient : public IRemoteConfig {
public:
    void Init(std::map<std::string, std::string> defaults, ConfigReport complete) override;
    std::string GetValueString(std::string_view key, std::string_view defaultValue) const override;
    double GetValueDouble(std::string_view key, double defaultValue) const override;
    std::int64_t GetValueLong(std::string_view key, std::int64_t defaultValue) const override;
    bool GetValueBool(std::string_view key, bool defaultValue) const override;

private:
    std::shared_ptr<ConfigReport> _complete;  // the service's completions hold it weakly: they may outlive the client
};

}  // namespace game
