#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/Sprite.h"

namespace engine {

// The sprites that have been asked for. A missing one answers none, and is looked for again the next time.
class ResourceManager {
public:
    SpriteRef LoadSprite(std::string_view path);
    SpriteRef LoadSprites(std::string_view atlas, std::string_view name);  // an atlas is a folder of sprites

private:
    SpriteRef Cached(std::string_view key) const;

    std::map<std::string, SpriteRef, std::less<>> _sprites;
};

}  // namespace engine
