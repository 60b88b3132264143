#pragma once

#include "engine/scene/Scene.h"

namespace scenes {

// The hub, the main camera and the whole interface. Rooms and minigames are loaded into it.
void BuildGameScene(engine::Scene& scene);

}  // namespace scenes
