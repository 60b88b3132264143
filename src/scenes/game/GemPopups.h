#pragma once

#include "scenes/game/GameSceneParts.h"

namespace scenes {

// Where gems are earned and spent: the missions with their toast, the epics and the shop.
void BuildGemPopups(const GameSceneParts& parts);

}  // namespace scenes
