/*
 * Describes a notification channel, a notification with its delivery time, and the service that
 * takes both.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/device/Device.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool popUp = false;
    bool showsBadge = false;
    bool vibrates = false;
    bool showsLights = false;
    bool highPriority = false;
    bool visibleOnLockScreen = false;
};

struct Notification {
    std::string title;
    std::string body;
    std::string group;
    // The scale of Clock::LocalSeconds, so an hour from now is that value plus 3600.
    double deliveryTime = 0;  // local seconds since year 1
    std::string smallIcon;
    std::string largeIcon;
    // Optional, so that having no number differs from a badge number of 0.
    std::optional<int> badgeNumber;
};

class NotificationService : public Service {
public:
    virtual void Initialise(const NotificationChannel& channel) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Clear() = 0;  // the engine calls it when the player is back
};

}  // namespace engine
