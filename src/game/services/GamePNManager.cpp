/*
 * Turns the remote configuration into local notifications that are scheduled when the game is
 * paused. RemoteConfigUpdate fills the templates, Paused walks through them, and each one gets its
 * money figure and delivery time before it goes to the device. The channel is set up on the first
 * frame, and nothing is scheduled by a pause before that.
 */
#include "game/services/GamePNManager.h"

#include "engine/base/Currency.h"
#include "engine/base/Strings.h"
#include "engine/device/Clock.h"
#include "engine/device/NotificationService.h"
#include "engine/scene/World.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace game {

void GamePNManager::FirstFrame() {
    engine::TheDevice().notifications.Initialise({.id = std::string(ChannelId),
                                                  .name = "Default Game Channel",
                                                  .description = "Generic notifications",
                                                  .popUp = true,
                                                  .showsBadge = true,
                                                  .vibrates = true,
                                                  .visibleOnLockScreen = true});
}

void GamePNManager::RemoteConfigUpdate(bool /*isOnline*/) {
    // Each update replaces the whole list; without the clearing, a second update would double the
    // templates.
    _database.clear();
    for (const engine::Json& entry : Hub().GameConfigManager().GetValueJson("config_pn").Items())
        _database.push_back({entry["Time"].Float(), entry["Title"].Text(), entry["Content"].Text()});
}

void GamePNManager::Paused() {
    if (!engine::TheDevice().notifications.IsInitialised()) return;
    for (const PNInfo& info : _database) RegisterScheduleNotification(info.Time, info.Title, info.Content);
}

void GamePNManager::RegisterScheduleNotification(float minutes, const std::string& title, const std::string& body) {
    // An entry of 30 minutes gives 1800 seconds; at 2 money per second, "[MONEY]" becomes the
    // short form of 3600. The same seconds set the delivery time, so text and delay agree.
    const double seconds = minutes * 60.0;
    const std::string money = engine::Currency::KiloFormat(Hub().GameState().TotalMoneyPerSecond() * seconds);
    SendNotification(title, engine::ReplaceAll(body, "[MONEY]", money),
                     engine::TheDevice().clock.LocalSeconds() + seconds);
}

void GamePNManager::SendNotification(const std::string& title, const std::string& body, double deliveryTime,
                                     std::optional<int> badgeNumber, std::string_view channelId,
                                     const std::string& smallIcon, const std::string& largeIcon) {
    // An empty channel falls back to ChannelId, the one registered in FirstFrame.
    const std::string group(channelId.empty() ? ChannelId : channelId);
    engine::TheDevice().notifications.Schedule({title, body, group, deliveryTime, smallIcon, largeIcon, badgeNumber});
}

}  // namespace game
