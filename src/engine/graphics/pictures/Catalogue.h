#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine {

std::vector<std::string> CatalogueFiles();                      // "pictures/C1.json", ...
std::vector<SpriteRef> ReadCatalogue(const std::string& file);  // in its order; throws AssetError

}  // namespace engine
