#pragma once

namespace engine {
class World;
}

namespace scenes {

// Every scene of the app: 0 "Loading", 1 "Game", then a room for each customer and the two minigames.
void RegisterScenes(engine::World& world);

}  // namespace scenes
