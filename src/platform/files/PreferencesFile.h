/*
 * Serves preferences from memory and passes changes on to a Storage. Getters look only at the map,
 * while the setters and DeleteAll lead to Save; Poll has to be called regularly for a failed write
 * to be repeated.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/Json.h"
#include "engine/device/Clock.h"
#include "engine/device/Preferences.h"
#include "engine/device/Storage.h"

namespace platform {

// The preferences, as one JSON object in preferences.json. A damaged file reads as empty.
class PreferencesFile : public engine::Preferences {
public:
    PreferencesFile(engine::Storage& storage, const engine::Clock& clock);

    bool Has(std::string_view key) const override { return _values.contains(key); }
    int GetInt(std::string_view key) const override { return Value(key).Int(); }
    std::string GetString(std::string_view key) const override { return Value(key).Text(); }
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void Poll() override;  // tries a failed write again

private:
    engine::Json Value(std::string_view key) const;
    void Set(std::string_view key, const engine::Json& value);
    void Save();

    // The storage and the clock are only referred to, so both must outlive this object.
    engine::Storage& _storage;
    const engine::Clock& _clock;
    // std::less<> lets a string_view be looked up without making a std::string.
    std::map<std::string, engine::Json, std::less<>> _values;
    // Set only while a failed write waits to be repeated.
    std::optional<double> _retryAt;
};

}  // namespace platform
