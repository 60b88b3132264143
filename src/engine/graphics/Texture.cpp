/*
 * Splits a texture's text into a file pattern and replacement colours, and applies them on demand.
 * The constructor checks the colours, which lets Recolor rely on at most three of them, each seven
 * characters long. File and Variant share FillFrames, which asks the caller for the number behind
 * a {name}.
 */
#include "engine/graphics/Texture.h"

#include <array>

#include "engine/base/Strings.h"
#include "engine/device/AssetFiles.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> KeyColors{"#ff00ff", "#00ffff", "#ffff00"};

std::string FillFrames(std::string file, const Texture::Frames& frames) {
    // The search restarts at the front after each replacement and ends because a number holds no
    // brace: with frame 2, "lips_{mouth}.svg" becomes "lips_2.svg".
    for (size_t open = file.find('{'); open != std::string::npos; open = file.find('{')) {
        const size_t close = file.find('}', open);
        if (close == std::string::npos) break;
        const int frame = frames ? frames(std::string_view(file).substr(open + 1, close - open - 1)) : 0;
        file.replace(open, close - open + 1, std::to_string(frame));
    }
    return file;
}

}  // namespace

Texture::Texture(std::string_view text) : _text(text) {
    const auto pieces = Split(text, '|');
    if (pieces.empty()) return;
    _file = pieces.front();
    _colors.assign(pieces.begin() + 1, pieces.end());
    if (_colors.size() > KeyColors.size()) throw AssetError(text, "a texture takes at most three colours");
    for (const auto& color : _colors)
        if (color.size() != 7 || !ParseColor(color)) throw AssetError(text, "a texture's colours are #rrggbb");
}

std::string Texture::File(const Frames& frames) const {
    std::string file = FillFrames(_file, frames);
    // When the chosen file is missing, all names fall back to frame 0 together; a pattern without
    // names is returned unchecked.
    return file == _file || TheDevice().assets.Exists(file) ? file : FillFrames(_file, {});
}

std::string Texture::Variant(const Frames& frames) const {
    return FillFrames(_text, frames);
}

// In one pass, so that a colour put in is never taken for a key.
std::string Texture::Recolor(std::string svg) const {
    // The search resumes after the '#' just handled, and `found` keeps the old text while the
    // inner loop replaces it.
    for (size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        const std::string found = ToLower(std::string_view(svg).substr(at, 7));
        for (size_t key = 0; key < _colors.size(); ++key)
            if (found == KeyColors[key]) svg.replace(at, 7, _colors[key]);
    }
    return svg;
}

TextureRef LoadTexture(std::string_view text) {
    if (text.empty()) return nullptr;
    auto texture = std::make_shared<Texture>(text);
    if (!TheDevice().assets.Exists(texture->File())) throw AssetError(texture->File(), "the texture is missing");
    return texture;
}

}  // namespace engine
