/*
 * Answers from one map first and loads only on a miss. Single sprites are stored under their path,
 * those of an atlas under the atlas, a slash and the name.
 */
#include "engine/ui/ResourceManager.h"

namespace engine {

SpriteRef ResourceManager::LoadSprite(std::string_view path) {
    if (SpriteRef cached = Cached(path)) return cached;
    SpriteRef sprite = engine::LoadSprite(path);
    if (sprite) _sprites.emplace(path, sprite);
    return sprite;
}

SpriteRef ResourceManager::LoadSprites(std::string_view atlas, std::string_view name) {
    const std::string prefix = std::string(atlas) + "/";
    const std::string key = prefix + std::string(name);
    if (SpriteRef cached = Cached(key)) return cached;
    // One miss stores the whole atlas, so its other sprites are then found without listing it
    // again. An entry that already exists is kept by emplace.
    for (const SpriteRef& sprite : ListSprites(atlas)) _sprites.emplace(prefix + sprite->Name(), sprite);
    return Cached(key);
}

SpriteRef ResourceManager::Cached(std::string_view key) const {
    const auto found = _sprites.find(key);
    return found == _sprites.end() ? nullptr : found->second;
}

}  // namespace engine
