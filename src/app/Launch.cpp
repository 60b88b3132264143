/*
 * Starts the first registered scene and computes the centred part of a window that the game draws
 * in.
 */
#include "app/Launch.h"

#include <algorithm>

#include "scenes/Scenes.h"

namespace app {

void Launch(engine::World& world) {
    scenes::RegisterScenes(world);
    world.Scenes().Load(world.Scenes().NameAt(0), engine::LoadSceneMode::Single);
}

platform::Viewport FitViewport(glm::ivec2 window) {
    // A 1000x1000 window gives 562x1000 with 219 pixels left of it; a 0x0 one still gives 1x1.
    const int width = std::max(1, std::min(window.x, window.y * 9 / 16));
    const int height = std::max(1, std::min(window.y, width * 21 / 9));
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

}  // namespace app
