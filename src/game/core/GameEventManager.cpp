/*
 * Holds a switch and a character list read from the configuration, and allows the option only when
 * the switch is on and the list contains the character.
 */
#include "game/core/GameEventManager.h"

#include "engine/base/Strings.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"

namespace game {

void GameEventManager::RemoteConfigUpdate(bool isOnline) {
    GameConfigManager& config = Hub().GameConfigManager();
    // The current value is the default, so an absent key changes nothing.
    _enable = config.GetConfigValueBool("config_game_event", "enable", _enable, isOnline);
    _character = config.GetConfigValueString("config_game_event", "character", _character, isOnline);
}

bool GameEventManager::ShowOptionEvent(std::string_view character) const {
    return _enable && engine::Contains(_character, character);
}

}  // namespace game
