/*
 * Turns a SaveData into JSON text and back. One Fields overload per record names its keys and
 * hands each with its member to a callback; Write's callback stores the member under the key,
 * Read's looks the key up and overwrites the member. Both recurse through lists and nested records
 * down to plain values. ReadSave parses first, then lays the document over the caller's data, and
 * last has BringIntoRange correct the numbers that the rules depend on.
 */
#include "game/core/SaveFormat.h"

#include <algorithm>
#include <concepts>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/base/Json.h"

namespace game {
namespace {

using engine::Json;
using Document = nlohmann::ordered_json;

// Each record lists its keys once, for the writer (which passes it const) and the reader alike.
template <class Given, class Record>
concept Is = std::same_as<std::remove_const_t<Given>, Record>;

// A new member must be listed here to be saved at all. The order is that of the keys in the file,
// and after renaming a key the values saved under the old one are no longer found and count as
// missing.
void Fields(Is<TaskProperty> auto& task, auto field) {
    field("ID", task.ID);
    field("Customer", task.Customer);
    field("Level", task.Level);
    field("Deco", task.Deco);
    field("Complete", task.Complete);
    field("AdsPopup", task.AdsPopup);
    field("Cost", task.Cost);
}

void Fields(Is<UserProperty> auto& user, auto field) {
    field("Name", user.Name);
    field("TutorialViewed", user.TutorialViewed);
    field("RevealViewed", user.RevealViewed);
    field("Money", user.Money);
    field("Milestone", user.Milestone);
}

void Fields(Is<EpicProperty> auto& epic, auto field) {
    field("ID", epic.ID);
    field("Level", epic.Level);
}

void Fields(Is<ProcessionProperty> auto& procession, auto field) {
    field("Gem", procession.Gem);
    field("TargetReviewVariable", procession.TargetReviewVariable);
}

void Fields(Is<MissionProperty> auto& mission, auto field) {
    field("ID", mission.ID);
    field("Level", mission.Level);
    field("ProcessTimes", mission.ProcessTimes);
}

void Fields(Is<UserProperties> auto& counters, auto field) {
    field("FullAdsShown", counters.FullAdsShown);
    field("RWInstantIncomeShown", counters.RWInstantIncomeShown);
    field("RWDoubleMoneyShown", counters.RWDoubleMoneyShown);
    field("RWDonateShown", counters.RWDonateShown);
    field("PreAttShown", counters.PreAttShown);
    field("AttApproved", counters.AttApproved);
    field("CustomerComplete", counters.CustomerComplete);
    field("TaskMin", counters.TaskMin);
    field("TaskMax", counters.TaskMax);
    field("Missions", counters.Missions);
}

void Fields(Is<ABTesting> auto& test, auto field) {
    field("ID", test.ID);
    field("Name", test.Name);
}

void Fields(Is<SaveData> auto& data, auto field) {
    field("FirstVersion", data.FirstVersion);
    field("Progress", data.Progress);
    field("UpgradeSpeed", data.UpgradeSpeed);
    field("TaskDependency", data.TaskDependency);
    field("StoryDependency", data.StoryDependency);
    field("EndPlayTime", data.EndPlayTime);
    field("StartPlayTime", data.StartPlayTime);
    field("TotalPlayedTime", data.TotalPlayedTime);
    field("TotalMoneyEarned", data.TotalMoneyEarned);
    field("Customer", data.Customer);
    field("MyName", data.MyName);
    field("Tasks", data.Tasks);
    field("Users", data.Users);
    field("Epics", data.Epics);
    field("Procession", data.Procession);
    field("userProperties", data.userProperties);
    field("ABs", data.ABs);
    field("_musicSetting", data._musicSetting);
    field("_soundSetting", data._soundSetting);
    field("_vibrationSetting", data._vibrationSetting);
    field("IDAskedTrivias", data.IDAskedTrivias);
    field("CountVideoAdsReady", data.CountVideoAdsReady);
    field("CountFullAdsSuccess", data.CountFullAdsSuccess);
}

template <class T>
Document Write(const T& value) {
    // Strings must be caught before the range branch, since std::string is a range too and would
    // be written as a list of characters.
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Document list = Document::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else {
        Document record = Document::object();
        Fields(value, [&](const char* key, const auto& member) { record[key] = Write(member); });
        return record;
    }
}

template <class T>
T Blank() {
    // A task without a Deco key thus gets option 0, where a plain TaskProperty would start at
    // NoOption, -1.
    if constexpr (std::same_as<T, TaskProperty>) return {.Deco = 0};  // what a record in the file lacks is zero
    return {};
}

template <class T>
void Read(const Json& node, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = node.Bool(value);
    } else if constexpr (std::same_as<T, int>) {
        value = node.Int(value);
    } else if constexpr (std::same_as<T, float>) {
        value = node.Float(value);
    } else if constexpr (std::same_as<T, double>) {
        value = node.Number(value);
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.Text(value);
    } else if constexpr (std::ranges::range<T>) {
        using Item = typename T::value_type;
        // A list in the file replaces the present one instead of growing it, and an empty array
        // empties it.
        if (node.IsArray()) value.clear();
        // Lists of records take only objects, lists of strings only what is no object. Other items
        // are skipped without leaving a gap: an object, a 5 and another object give two tasks.
        for (const Json& item : node.Items())
            if (item.IsObject() != std::same_as<Item, std::string>) Read(item, value.emplace_back(Blank<Item>()));
    } else {
        Fields(value, [&](const char* key, auto& member) { Read(node[key], member); });
    }
}

// The rules index tables with these and add to them, so none may be negative or close to overflowing.
void BringIntoRange(SaveData& data) {
    // -3 becomes 0 and 250'000 becomes 100'000, far enough below the limit of int for later
    // additions.
    const auto limit = [](int& level) { level = std::clamp(level, 0, 100'000); };

    if (data.UpgradeSpeed != static_cast<int>(UpgradeSpeedType::x10)) data.UpgradeSpeed = 0;
    limit(data.Procession.TargetReviewVariable);
    for (UserProperty& user : data.Users) limit(user.Milestone);
    for (EpicProperty& epic : data.Epics) limit(epic.Level);
    for (MissionProperty& mission : data.userProperties.Missions) {
        limit(mission.Level);
        // Needs no upper bound here, as IncreaseMissionProcessTimes adds with saturation.
        mission.ProcessTimes = std::max(mission.ProcessTimes, 0);
    }
    for (TaskProperty& task : data.Tasks) {
        limit(task.Level);
        // An option outside -1 to 4 is replaced: 7 becomes 1 on a complete task and -1 on an open
        // one.
        if (task.Deco < TaskProperty::NoOption || task.Deco > TaskProperty::LastOption)
            task.Deco = task.Complete ? 1 : TaskProperty::NoOption;
    }
}

}  // namespace

std::string WriteSave(const SaveData& data) {
    return engine::WriteJson(Write(data), true);
}

bool ReadSave(std::string_view text, SaveData& data, std::string* error) {
    const auto document = Json::ParseStrict(text, error);
    if (!document) return false;
    if (!document->IsObject()) {
        if (error) *error = "it is not a JSON object";
        return false;
    }
    // Nothing above has touched data, so both failures leave it whole; from here on a misshapen
    // value is passed over and does not turn the answer to false.
    Read(*document, data);
    BringIntoRange(data);
    return true;
}

}  // namespace game
