/*
 * Tells the world which function builds each scene, by name. The order of the calls sets the
 * scenes' numbers, so a new scene put in between would shift those after it.
 */
#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "game/content/DatabaseManager.h"
#include "scenes/game/GameScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/minigames/ConferenceScene.h"
#include "scenes/minigames/PhotoshootScene.h"
#include "scenes/room/RoomScene.h"

namespace scenes {

void RegisterScenes(engine::World& world) {
    engine::SceneList& list = world.Scenes();
    list.Register("Loading", BuildLoadingScene);
    list.Register("Game", BuildGameScene);
    // All rooms share one builder and differ in name. With three customers they are 2 to 4, and
    // the minigames follow as 5 and 6.
    for (const std::string& customer : game::DatabaseManager::BuiltInCustomers())
        list.Register(customer, BuildRoomScene);
    list.Register("Conference", BuildConferenceScene);
    list.Register("Photoshoot", BuildPhotoshootScene);
}

}  // namespace scenes
