/*
 * Declares the function that fills a scene with the press conference minigame.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace scenes {

void BuildConferenceScene(engine::Scene& scene);

}  // namespace scenes
