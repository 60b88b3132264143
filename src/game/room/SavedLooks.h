#pragma once

#include <string>

#include "engine/graphics/pictures/LiveLook.h"

// The pictures of a customer whose room is not loaded show what she wears in the save: her own choices, not a look
// that she never picked.
namespace game {

engine::SavedLook SavedLookOf(const std::string& customer);  // the options of her finished changes, in task order
void ShareSavedLooks();                                      // once a frame; works only after the save has changed

}  // namespace game
