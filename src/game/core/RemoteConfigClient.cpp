/*
 * Init checks the service's dependencies, sets the defaults, starts a fetch and reports false; a
 * fetch that succeeds is activated and reported with true. The listener may thus be called twice,
 * once for the defaults and once for the fetched values. The getters ask the service at each call
 * and fall back on the caller's default when the text is empty.
 */
#include "game/core/RemoteConfigClient.h"

#include "engine/base/Json.h"
#include "engine/base/LoggingUtils.h"
#include "engine/base/MathUtils.h"
#include "engine/device/RemoteConfigService.h"
#include "engine/scene/World.h"

namespace game {
namespace {

engine::RemoteConfigService& Service() {
    return engine::TheDevice().remoteConfig;
}

void Report(const std::weak_ptr<ConfigReport>& listener, bool isOnline) {
    engine::LoggingUtils::LOGI(std::string("RemoteConfig ActivateComplete:") + (isOnline ? "True" : "False"));
    // Does nothing once the client is gone; the lock keeps the callback alive while it runs.
    if (const auto complete = listener.lock()) (*complete)(isOnline);
}

void Fetch(const std::weak_ptr<ConfigReport>& listener) {
    Service().Fetch([listener](bool fetched) {
        // A failed fetch ends here without a report of its own, so the listener hears only the
        // false from Init.
        if (fetched) Service().Activate([listener](bool /*stored*/) { Report(listener, true); });
    });
}

}  // namespace

void RemoteConfigClient::Init(std::map<std::string, std::string> defaults, ConfigReport complete) {
    _complete = std::make_shared<ConfigReport>(std::move(complete));
    Service().CheckDependencies([defaults = std::move(defaults), listener = std::weak_ptr(_complete)](bool available) {
        if (!available) return;
        Service().SetDefaults(defaults);
        Fetch(listener);
        Report(listener, false);
    });
}

std::string RemoteConfigClient::GetValueString(std::string_view key, std::string_view defaultValue) const {
    std::string text = Service().Value(key);
    return text.empty() ? std::string(defaultValue) : text;
}

double RemoteConfigClient::GetValueDouble(std::string_view key, double defaultValue) const {
    const std::string text = Service().Value(key);
    return text.empty() ? defaultValue : engine::Json::OfText(text).Number();
}

std::int64_t RemoteConfigClient::GetValueLong(std::string_view key, std::int64_t defaultValue) const {
    // Emptiness is tested here, so the 0 passed on does not take the place of defaultValue.
    return Service().Value(key).empty() ? defaultValue : engine::MathUtils::TruncateToLong(GetValueDouble(key, 0));
}

bool RemoteConfigClient::GetValueBool(std::string_view key, bool defaultValue) const {
    const std::string text = Service().Value(key);
    return text.empty() ? defaultValue : engine::Json::Parse(text).Bool();
}

}  // namespace game
