#pragma once

#include "scenes/game/GameSceneParts.h"

namespace scenes {

// Fills the settings screen's panel of promoted games.
void BuildCrossPromotion(const GameSceneParts& parts);

}  // namespace scenes
