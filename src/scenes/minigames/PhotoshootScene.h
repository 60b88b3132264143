/*
 * Declares the builder that sets up the photoshoot minigame's scene.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace scenes {

void BuildPhotoshootScene(engine::Scene& scene);

}  // namespace scenes
