#pragma once

#include "engine/scene/Scene.h"
#include "game/core/GamePoolingManager.h"

namespace scenes {

// The templates of the screen effects. The live stream brings its own comment row.
void BuildPooledEffects(engine::Scene& scene, game::GamePoolingManager& pools);

}  // namespace scenes
