/*
 * Holds the preferences in a map that is read from the storage once, in the constructor, and
 * written back whole after each change. When a write fails, the map keeps the new values and Save
 * sets a time from which Poll tries again.
 */
#include "platform/files/PreferencesFile.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr std::string_view FileName = "preferences.json";
constexpr double RetrySeconds = 3;

}  // namespace

PreferencesFile::PreferencesFile(engine::Storage& storage, const engine::Clock& clock)
    : _storage(storage), _clock(clock) {
    for (auto& [key, value] : engine::Json::Parse(storage.Read(FileName).value_or("")).Members()) _values[key] = value;
}

engine::Json PreferencesFile::Value(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? engine::Json() : found->second;
}

void PreferencesFile::SetInt(std::string_view key, int value) {
    Set(key, engine::Json(nlohmann::ordered_json(value)));
}

void PreferencesFile::SetString(std::string_view key, std::string_view value) {
    Set(key, engine::Json::OfText(value));
}

void PreferencesFile::Set(std::string_view key, const engine::Json& value) {
    // Setting a value that is already there costs no write.
    if (Value(key).Raw() == value.Raw()) return;
    _values[std::string(key)] = value;
    Save();
}

void PreferencesFile::DeleteAll() {
    _values.clear();
    Save();
}

void PreferencesFile::Poll() {
    if (_retryAt && _clock.RealSeconds() >= *_retryAt) Save();
}

void PreferencesFile::Save() {
    auto document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) document[key] = value.Raw();
    // Cleared before the write and set again only on failure, so a later Set that succeeds also
    // cancels a waiting retry. After a failure at second 10, Poll tries again from second 13.
    _retryAt.reset();
    if (!_storage.Write(FileName, engine::WriteJson(document, true))) _retryAt = _clock.RealSeconds() + RetrySeconds;
}

}  // namespace platform
