#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Picture;

// What an image shows. It holds no pixels: the renderer makes those when it needs them, at the size it needs.
// Exactly one of `file`, `emoji` and `picture` is set.
struct Sprite {
    std::string path;  // "Sprites/Tasks/Party Heels"
    std::string file;  // an SVG or PNG below assets/
    std::string emoji;
    std::shared_ptr<const Picture> picture;  // a view of a model

    std::string Name() const { return path.substr(path.rfind('/') + 1); }
};
using SpriteRef = std::shared_ptr<const Sprite>;

// The file assets/PATH.svg or .png, else the entry of a catalogue in assets/pictures/, else null.
SpriteRef LoadSprite(std::string_view path);
std::vector<SpriteRef> ListSprites(std::string_view folder);  // of both kinds, by name; an atlas is a folder
SpriteRef EmojiSprite(std::string_view emoji);

}  // namespace engine
