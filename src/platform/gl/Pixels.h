#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/device/Fonts.h"

namespace platform {

// A picture in memory, as GL has it: premultiplied by alpha, the bottom row first.
struct Pixels {
    Pixels() = default;
    explicit Pixels(glm::ivec2 size, engine::Color fill = engine::Color(0));
    explicit Pixels(const engine::GlyphBitmap& glyph, engine::Color tint = engine::Color(1));

    // An SVG is rasterised so that its longer side has that many pixels. Throws AssetError, naming `source`.
    static Pixels Decode(std::string_view bytes, std::string_view source, int longerSide);

    glm::u8vec4& At(int x, int y) { return data[static_cast<size_t>(y) * size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return data[static_cast<size_t>(y) * size.x + x]; }
    Pixels Stretched(glm::ivec2 newSize) const;
    Pixels Resized(glm::ivec2 newSize) const;  // sampled between its pixels
    Pixels Halved() const;  // the next level of a mipmap: each pixel the mean of the two by two above it
    void Cover(const Pixels& top, glm::ivec2 corner = {0, 0});
    void SavePng(const std::string& path) const;  // without alpha; throws std::runtime_error

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> data;
};

}  // namespace platform
