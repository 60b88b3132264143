/*
 * Fetches a JSON configuration and keeps the fetched copy apart from the active one, which alone
 * answers lookups. A fetch changes no value until it is activated; activation also stores it for
 * the next run. Callbacks run from Poll, not from the call that took them.
 */
#include "platform/services/UrlRemoteConfig.h"

namespace platform {
namespace {

constexpr std::string_view FileName = "remote-config.json";

}  // namespace

// Values activated in an earlier run count from the start, before any fetch.
UrlRemoteConfig::UrlRemoteConfig(std::string url, CurlHttp& http, engine::Storage& storage)
    : _url(std::move(url)),
      _http(http),
      _storage(storage),
      _active(engine::Json::Parse(storage.Read(FileName).value_or(""))) {}

void UrlRemoteConfig::CheckDependencies(Completion done) {
    _completions.Add([done = std::move(done)] { done(true); });
}

void UrlRemoteConfig::Fetch(Completion done) {
    if (_url.empty()) return _completions.Add([done = std::move(done)] { done(false); });
    _request = _http.GetTrusted(_url);
    _fetchDone = std::move(done);
}

void UrlRemoteConfig::Activate(Completion done) {
    _completions.Add([this, done = std::move(done)] {
        // Checked on delivery. After a failed fetch the active values and the stored file stay as
        // they were.
        if (_fetched.IsObject()) {
            _active = _fetched;
            _storage.Write(FileName, engine::WriteJson(_active.Raw(), true));
        }
        done(_fetched.IsObject());
    });
}

std::string UrlRemoteConfig::Value(std::string_view key) const {
    const engine::Json value = _active[key];
    // Text comes without its JSON quotes, other values as JSON: the number 5 gives "5".
    if (!value.IsNothing()) return value.IsText() ? value.Text() : value.Dump();
    const auto fallback = _defaults.find(std::string(key));
    return fallback == _defaults.end() ? "" : fallback->second;
}

void UrlRemoteConfig::Poll() {
    _completions.Deliver();
    if (!_request || !_request->done || holdAnswer) return;
    // Request and callback are both taken out of their members before the callback runs, so that
    // it can start another fetch without having it wiped.
    const auto request = std::exchange(_request, nullptr);
    _fetched = request->error.empty() ? engine::Json::Parse(request->body) : engine::Json();
    std::exchange(_fetchDone, nullptr)(_fetched.IsObject());
}

}  // namespace platform
