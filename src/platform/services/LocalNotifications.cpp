/*
 * Records notifications instead of showing them. Each request goes to the log and is flushed at
 * once, while the pending ones are held in memory and written out whole after each change. The
 * file is not read back, so the list in memory decides what it holds.
 */
#include "platform/services/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace platform {
namespace {

constexpr std::string_view FileName = "notifications.json";

nlohmann::ordered_json Describe(const engine::Notification& notification) {
    nlohmann::ordered_json record{{"title", notification.title},
                                  {"body", notification.body},
                                  {"group", notification.group},
                                  {"deliveryTime", notification.deliveryTime}};
    // Icons and badge are left out when not given, so a reader must expect the keys to be missing.
    // A badge number of 0 that was given is still written.
    if (!notification.smallIcon.empty()) record["smallIcon"] = notification.smallIcon;
    if (!notification.largeIcon.empty()) record["largeIcon"] = notification.largeIcon;
    if (notification.badgeNumber) record["badgeNumber"] = *notification.badgeNumber;
    return record;
}

}  // namespace

void LocalNotifications::Initialise(const engine::NotificationChannel& channel) {
    _initialised = true;
    _requests.Add({{"service", "notifications"},
                   {"request", "channel"},
                   {"id", channel.id},
                   {"name", channel.name},
                   {"description", channel.description}});
    _requests.Flush();
    // What an earlier run left pending is dropped here, as the list starts empty and the file is
    // overwritten with it.
    Clear();
}

void LocalNotifications::Schedule(const engine::Notification& notification) {
    _requests.Add({{"service", "notifications"}, {"request", "schedule"}, {"notification", Describe(notification)}});
    _requests.Flush();
    _pending.push_back(notification);
    WritePending();
}

void LocalNotifications::Clear() {
    _pending.clear();
    // With no file there is nothing to empty, and none is made just to hold an empty list.
    if (_storage.Exists(FileName)) WritePending();
}

void LocalNotifications::WritePending() {
    auto list = nlohmann::ordered_json::array();
    for (const auto& notification : _pending) list.push_back(Describe(notification));
    _storage.Write(FileName, engine::WriteJson(list, true));
}

}  // namespace platform
