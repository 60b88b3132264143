#pragma once

#include "scenes/game/GameSceneParts.h"

namespace scenes {

// The three catalogue tabs with their cards and change icons, the touch layer over the room, and the room table.
void BuildCatalogues(const GameSceneParts& parts);

}  // namespace scenes
