/*
 * Answers configuration reads from the remote client, with a layer of overrides on top for single
 * fields. When the client reports online, the A/B step fills that layer first, and only then does
 * the report go on to the owner, so what is read in response already has the test's values. The
 * typed GetConfigValue readers wrap their default as JSON, go through GetConfigValue and convert
 * the result. The GetValue readers go to the client and skip the overrides.
 */
#include "game/core/GameConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/MathUtils.h"
#include "engine/device/Preferences.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigClient.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

using engine::Json;

std::string RecordFirstVersion() {
    constexpr const char* Key = "first_version";
    engine::Preferences& preferences = engine::TheDevice().preferences;
    // Written once, so after an app update it still names the version that was recorded first.
    if (!preferences.Has(Key)) preferences.SetString(Key, engine::TheDevice().system.Info().appVersion);
    return preferences.GetString(Key);
}

template <class T>
Json Node(T value) {
    return Json(nlohmann::ordered_json(value));
}

}  // namespace

GameConfigManager::GameConfigManager(ConfigReport report)
    : _client(std::make_unique<RemoteConfigClient>()), _firstVersion(RecordFirstVersion()) {
    _client->Init({}, [this, report = std::move(report)](bool isOnline) {
        RemoteConfigUpdate(isOnline);
        // Passed on for an offline report too, after an A/B step that does nothing.
        report(isOnline);
    });
}

void GameConfigManager::RemoteConfigUpdate(bool isOnline) {
    // Offline no draw is made, so the test is chosen from an online report's list.
    if (!isOnline) return;
    const Json tests = GetValueJson("config_ab");
    const auto newOption = ABTests::IsDrawn() ? ABTests::ReallocateABVariant(tests, _overrides)
                                              : ABTests::SetABVariant(tests, _firstVersion, _overrides);
    // Set only when the install is new to the option, so a later start with the same one logs
    // nothing.
    if (newOption) Hub().GameAnalyticsManager().LogEvent(*newOption);
}

std::string GameConfigManager::GetValueString(std::string_view key, std::string_view defaultValue) const {
    return _client->GetValueString(key, defaultValue);
}

bool GameConfigManager::GetValueBool(std::string_view key, bool defaultValue) const {
    return _client->GetValueBool(key, defaultValue);
}

double GameConfigManager::GetValueDouble(std::string_view key, double defaultValue) const {
    return _client->GetValueDouble(key, defaultValue);
}

std::int64_t GameConfigManager::GetValueLong(std::string_view key, std::int64_t defaultValue) const {
    return _client->GetValueLong(key, defaultValue);
}

Json GameConfigManager::GetValueJson(std::string_view key, std::string_view defaultText) const {
    return Json::Parse(GetValueString(key, defaultText));
}

Json GameConfigManager::GetConfigValue(std::string_view config, std::string_view field, const Json& defaultValue,
                                       bool cacheConfig) {
    if (field.empty()) return Json::OfText(GetValueString(config, defaultValue.Text()));

    const std::string key = std::string(config) + "." + std::string(field);
    // The key looks like "config_game_event.enable". As this comes first, a cached field keeps its
    // value through later reports, unless an A/B option replaces it.
    if (const auto known = _overrides.find(key); known != _overrides.end()) return known->second;

    // Asked with an empty default, so that an absent key shows as empty text and gets the caller's
    // default below.
    const std::string text = GetValueString(config, "");
    Json whole = text.empty() ? defaultValue : Json::Parse(text);
    // A plain default such as 5 has no fields, so it is returned whole and isn't cached.
    if (!whole.Has(field)) return whole;
    if (cacheConfig) _overrides[key] = whole[field];
    return whole[field];
}

std::string GameConfigManager::GetConfigValueString(std::string_view config, std::string_view field,
                                                    std::string_view defaultValue, bool cacheConfig) {
    return GetConfigValue(config, field, Json::OfText(defaultValue), cacheConfig).Text();
}

float GameConfigManager::GetConfigValueFloat(std::string_view config, std::string_view field, float defaultValue,
                                             bool cacheConfig) {
    return GetConfigValue(config, field, Node(defaultValue), cacheConfig).Float();
}

bool GameConfigManager::GetConfigValueBool(std::string_view config, std::string_view field, bool defaultValue,
                                           bool cacheConfig) {
    return GetConfigValue(config, field, Node(defaultValue), cacheConfig).Bool();
}

double GameConfigManager::GetConfigValueDouble(std::string_view config, std::string_view field, double defaultValue,
                                               bool cacheConfig) {
    return GetConfigValue(config, field, Node(defaultValue), cacheConfig).Number();
}

std::int64_t GameConfigManager::GetConfigValueLong(std::string_view config, std::string_view field,
                                                   std::int64_t defaultValue, bool cacheConfig) {
    // The default and a configured value both arrive as JSON numbers, so the same conversion
    // applies to either.
    return engine::MathUtils::TruncateToLong(GetConfigValue(config, field, Node(defaultValue), cacheConfig).Number());
}

}  // namespace game
