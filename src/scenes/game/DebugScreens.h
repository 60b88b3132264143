#pragma once

#include "scenes/game/GameSceneParts.h"

namespace scenes {

// The cheat menu and the frame-rate overlay. The configuration switches them on.
void BuildDebugScreens(const GameSceneParts& parts);

}  // namespace scenes
