/*
 * Hands the texture named by an animation marker on to the room manager, which passes it to its
 * tabs; other markers are ignored.
 */
#include "game/room/PlayerActionHandler.h"

#include "game/core/GameManager.h"
#include "game/room/RoomManager.h"

namespace game {

void PlayerActionHandler::UpdateTextureItem(const std::string& name) {
    Hub().RoomManager().UpdateTextureItem(name);
}

void PlayerActionHandler::AnimationEvent(std::string_view name, std::string_view argument) {
    if (name == "UpdateTextureItem") UpdateTextureItem(std::string(argument));
}

}  // namespace game
