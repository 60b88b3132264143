#pragma once

#include "engine/scene/World.h"
#include "platform/gl/Viewport.h"

namespace app {

// Registers the scenes and asks for the first one.
void Launch(engine::World& world);

// The game's part of a window: from 9:16 to 9:21, in the middle.
platform::Viewport FitViewport(glm::ivec2 window);

}  // namespace app
