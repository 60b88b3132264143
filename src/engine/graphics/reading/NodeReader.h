#pragma once

#include <string_view>

#include "engine/graphics/Model.h"

namespace engine {

Model ReadModelFile(std::string_view path);  // throws AssetError, naming the node

}  // namespace engine
