#pragma once

#include "engine/scene/Object.h"

namespace scenes {

// Draws whatever the ad service has put on screen, above all else: one of the game's own adverts, or the debugger.
void BuildHouseAdScreen(engine::Object& layer);

}  // namespace scenes
