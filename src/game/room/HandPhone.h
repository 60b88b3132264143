#pragma once

#include "engine/scene/Object.h"

namespace game {

// Shows or hides the phone in the character's right hand, making it from `phoneTemplate` when she has none.
// Answers the phone, whose parent is the hand; none for a character without that hand.
engine::Object* ShowHandPhone(engine::Object* character, const engine::Object* phoneTemplate, bool show);

}  // namespace game
