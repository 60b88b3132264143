#pragma once

#include <string>
#include <string_view>

#include "game/core/SaveData.h"

namespace game {

std::string WriteSave(const SaveData& data);

// Lays the text over `data`: missing and misshapen keys keep their values, and numbers are brought into range.
// False, with `data` untouched, when the text is no JSON object.
bool ReadSave(std::string_view text, SaveData& data, std::string* error = nullptr);

}  // namespace game
