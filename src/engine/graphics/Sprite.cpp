/*
 * Resolves sprite paths to shared Sprite objects and remembers them for the run. LoadSprite looks
 * in its table first, then for an asset file, then in the catalogues, which are read together when
 * a lookup first gets that far. ListSprites merges both sources and passes the paths through
 * LoadSprite, so a file wins over a catalogue entry of the same path.
 */
#include "engine/graphics/Sprite.h"

#include <map>
#include <optional>
#include <set>

#include "engine/device/AssetFiles.h"
#include "engine/graphics/pictures/Catalogue.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using SpriteTable = std::map<std::string, SpriteRef, std::less<>>;

struct Sprites {
    SpriteTable loaded;
    SpriteTable emoji;
    std::optional<SpriteTable> catalogued;
};

const SpriteTable& Catalogued() {
    auto& catalogued = RunState<Sprites>().catalogued;
    if (catalogued) return *catalogued;
    SpriteTable table;
    // emplace leaves an existing key alone, so the first entry read for a path wins.
    for (const auto& file : CatalogueFiles())
        for (const SpriteRef& sprite : ReadCatalogue(file)) table.emplace(sprite->path, sprite);
    return catalogued.emplace(std::move(table));
}

SpriteRef FindSprite(const std::string& path) {
    for (const char* extension : {".svg", ".png"})
        if (TheDevice().assets.Exists(path + extension))
            return std::make_shared<Sprite>(Sprite{.path = path, .file = path + extension});
    const auto entry = Catalogued().find(path);
    return entry != Catalogued().end() ? entry->second : nullptr;
}

}  // namespace

SpriteRef LoadSprite(std::string_view path) {
    auto& loaded = RunState<Sprites>().loaded;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    SpriteRef sprite = FindSprite(std::string(path));
    // A miss is not stored, so a later call searches again.
    if (sprite) loaded.emplace(path, sprite);
    return sprite;
}

std::vector<SpriteRef> ListSprites(std::string_view folder) {
    const std::string prefix = std::string(folder) + '/';
    std::set<std::string> paths;
    for (const auto& file : TheDevice().assets.List(folder)) paths.insert(prefix + file.substr(0, file.rfind('.')));
    // Keeps the entries directly in the folder: for "Sprites/Tasks", "Sprites/Tasks/Heels" passes
    // but "Sprites/Tasks/_Mini/Heels" does not, because its Name is just "Heels".
    for (const auto& [path, sprite] : Catalogued())
        if (path == prefix + sprite->Name()) paths.insert(path);

    std::vector<SpriteRef> sprites;
    for (const auto& path : paths)
        if (SpriteRef sprite = LoadSprite(path)) sprites.push_back(std::move(sprite));
    return sprites;
}

SpriteRef EmojiSprite(std::string_view emoji) {
    auto& known = RunState<Sprites>().emoji;
    if (const auto found = known.find(emoji); found != known.end()) return found->second;
    const std::string text(emoji);
    return known[text] = std::make_shared<Sprite>(Sprite{.path = text, .emoji = text});
}

}  // namespace engine
