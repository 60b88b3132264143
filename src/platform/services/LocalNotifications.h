#pragma once

#include <vector>

#include "engine/device/NotificationService.h"
#include "engine/device/Storage.h"
#include "platform/files/JsonLines.h"

namespace platform {

// Nothing is shown. Each request becomes a line of the given log, and those that are pending stand in
// notifications.json until the player is back.
class LocalNotifications : public engine::NotificationService {
public:
    LocalNotifications(engine::Storage& storage, JsonLines& requests) : _storage(storage), _requests(requests) {}

    void Initialise(const engine::NotificationChannel& channel) override;
    bool IsInitialised() const override { return _initialised; }
    void Schedule(const engine::Notification& notification) override;
    void Clear() override;

private:
    void WritePending();

    engine::Storage& _storage;
    JsonLines& _requests;
    std::vector<engine::Notification> _pending;
    bool _initialised = false;
};

}  // namespace platform
