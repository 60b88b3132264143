#pragma once

#include "engine/scene/Scene.h"

namespace scenes {

// The home of the customer that the scene is named after, from assets/models/ID/. Throws AssetError.
void BuildRoomScene(engine::Scene& scene);

}  // namespace scenes
