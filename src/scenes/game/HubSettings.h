#pragma once

#include "scenes/game/GameSceneParts.h"

namespace scenes {

// What the hub's services are set up with: the music, haptic patterns, analytics keys and pooled effects.
void BuildHubSettings(const GameSceneParts& parts);

}  // namespace scenes
