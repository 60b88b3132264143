#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace engine::FormatUtils {

Vec2 StringToVector2(std::string_view value);  // "3:5"; any other form gives (0, 0)

}  // namespace engine::FormatUtils
