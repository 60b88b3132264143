/*
 * Assigns an install to an A/B test and an option by weighted draw, and later looks that choice up
 * again. SetABVariant makes the draw and stores the outcome, even an empty one.
 * ReallocateABVariant finds the stored test and option in the current list, or follows an option
 * that has since won. Both copy the option's data into the caller's overrides through Adopt.
 * IsDrawn tells a caller which of the two to use.
 */
#include "game/core/ABTests.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/device/Preferences.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"

namespace game::ABTests {
namespace {

using engine::Json;
using Version = std::vector<int>;  // compares part by part, a missing part counting below 0

constexpr const char* TestKey = "ab_id";
constexpr const char* OptionKey = "ab_name";
constexpr int Slots = 100;

engine::Preferences& Preferences() {
    return engine::TheDevice().preferences;
}

std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    for (const std::string& part : engine::Split(text, '.')) {
        const auto number = engine::ParseInt(part);
        if (!number || *number < 0) return std::nullopt;
        version.push_back(*number);
    }
    // Two to four parts are accepted, so "3" is no version. Missing parts matter: "1.2" ranks
    // below "1.2.0".
    if (version.size() < 2 || version.size() > 4) return std::nullopt;
    return version;
}

// The entries take their shares of a hundred slots in turn, and one slot is drawn. It may be one that is left empty.
std::optional<Json> DrawSlot(const Json& entries, const std::function<int(const Json&)>& shareOf) {
    int slot = engine::TheDevice().random.Range(0, Slots);
    for (const Json& entry : entries.Items()) {
        // With shares of 30 and 50, slot 45 becomes 15, then -35, and takes the second entry; slot
        // 85 ends at 5 and takes none. The clamp keeps a negative share from raising the slot.
        slot -= std::clamp(shareOf(entry), 0, Slots);
        if (slot < 0) return entry;
    }
    return std::nullopt;
}

// A full weight beats the stored name, wherever it stands in the list.
std::optional<Json> KeptOption(const Json& test, const std::string& name) {
    std::optional<Json> named;
    for (const Json& option : test["options"].Items()) {
        if (option["weight"].Number() == Slots) return option;  // the test has been decided for everyone
        if (option["name"].Text() == name) named = option;
    }
    return named;
}

std::string Adopt(const Json& option, ConfigOverrides& overrides) {
    for (const auto& [key, value] : option["data"].Members()) overrides[key] = value;
    return option["name"].Text();
}

}  // namespace

bool IsDrawn() {
    return Preferences().Has(TestKey);
}

std::optional<std::string> SetABVariant(const Json& tests, std::string_view firstVersion, ConfigOverrides& overrides) {
    // Nothing is stored, so the draw stays open for a later call.
    if (tests.Items().empty()) return std::nullopt;

    const auto installed = ParseVersion(firstVersion);
    const auto test = DrawSlot(tests, [&](const Json& entry) {
        const auto required = ParseVersion(entry["first_version"].Text());
        // An unreadable version on either side gives the test no share, and the tests after it
        // move up into its slots.
        return required && installed && *required <= *installed ? entry["percentUser"].Int() : 0;
    });
    std::optional<std::string> name;
    if (test) {
        const auto option = DrawSlot((*test)["options"], [](const Json& entry) { return entry["weight"].Int(); });
        if (option) name = Adopt(*option, overrides);
    }
    Preferences().SetString(OptionKey, name.value_or(""));
    Preferences().SetString(TestKey, test ? (*test)["id"].Text() : "");  // last, as it marks the draw as made
    return name;
}

std::optional<std::string> ReallocateABVariant(const Json& tests, ConfigOverrides& overrides) {
    const std::string id = Preferences().GetString(TestKey);
    const std::string storedName = Preferences().GetString(OptionKey);
    const std::vector<Json> all = tests.Items();
    const auto test = std::ranges::find(all, id, [](const Json& entry) { return entry["id"].Text(); });
    if (id.empty() || test == all.end()) return std::nullopt;

    const auto option = KeptOption(*test, storedName);
    if (!option) return std::nullopt;
    // The overrides are filled even when the name is unchanged, as the preferences keep only the
    // names and not the data.
    std::string name = Adopt(*option, overrides);
    if (name == storedName) return std::nullopt;
    Preferences().SetString(OptionKey, name);
    return name;
}

}  // namespace game::ABTests
