/*
 * Keeps the gem count within int's limits by adding through SaturatingAdd.
 */
#include "game/core/SaveData.h"

#include "engine/base/MathUtils.h"

namespace game {

void ProcessionProperty::AddGem(int value) {
    Gem = engine::MathUtils::SaturatingAdd(Gem, value);
}

}  // namespace game
