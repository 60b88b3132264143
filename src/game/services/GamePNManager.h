#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

// A notification's template.
struct PNInfo {
    float Time = 0;  // minutes after leaving
    std::string Title;
    std::string Content;  // "[MONEY]" stands for what the room earns in that time
};

// Schedules the configured local notifications whenever the player leaves.
class GamePNManager : public engine::Component {
public:
    static constexpr std::string_view ChannelId = "ry_makeover";

    void RemoteConfigUpdate(bool isOnline);
    static void RegisterScheduleNotification(float minutes, const std::string& title, const std::string& body);
    static void SendNotification(const std::string& title, const std::string& body, double deliveryTime,
                                 std::optional<int> badgeNumber = {}, std::string_view channelId = {},
                                 const std::string& smallIcon = {}, const std::string& largeIcon = {});

private:
    void FirstFrame() override;
    void Paused() override;

    std::vector<PNInfo> _database;
};

}  // namespace game
