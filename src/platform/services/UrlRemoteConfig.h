#pragma once

#include "engine/base/Json.h"
#include "engine/device/RemoteConfigService.h"
#include "engine/device/Storage.h"
#include "platform/net/CurlHttp.h"
#include "platform/services/Completions.h"

namespace platform {

// The configuration is one JSON object behind a URL; the activated one is kept in remote-config.json.
class UrlRemoteConfig : public engine::RemoteConfigService {
public:
    UrlRemoteConfig(std::string url, CurlHttp& http, engine::Storage& storage);

    void CheckDependencies(Completion done) override;
    void SetDefaults(std::map<std::string, std::string> defaults) override { _defaults = std::move(defaults); }
    void Fetch(Completion done) override;
    void Activate(Completion done) override;
    std::string Value(std::string_view key) const override;
    void Poll() override;

    bool holdAnswer = false;  // a slow server, for tests

private:
    std::string _url;
    CurlHttp& _http;
    engine::Storage& _storage;
    std::map<std::string, std::string> _defaults;
    engine::Json _active;
    engine::Json _fetched;
    std::shared_ptr<const engine::WebRequest> _request;
    Completion _fetchDone;
    Completions _completions;
};

}  // namespace platform
