#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The title screen, with the bar that the game scene loads behind.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
