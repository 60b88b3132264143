/*
 * Makes pictures of glyphs, emoji and rounded corners on demand and packs them into one OpenGL
 * texture. A request looks in its own map first; on a miss the bitmap is drawn, and Store pads it,
 * uploads it at the cursor and tells where it lies. Entries fill a shelf from left to right, and
 * the next shelf starts beyond the tallest of them. When space runs out, an empty entry is
 * remembered instead, until Clear empties the maps and rewinds the cursor.
 */
#include "platform/gl/InterfaceAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/base/Strings.h"
#include "platform/GlyphPixels.h"

namespace platform {
namespace {

using engine::GlyphBitmap;
using engine::Vec2;

constexpr glm::ivec2 AtlasSize{2048, 1024};

// Pixel 0 lies half a pixel before the centre, so that sampling at the centre stays within the bitmap.
GlyphBitmap DrawCorner(int radius, int thickness) {
    const int side = radius + 3;
    GlyphBitmap bitmap{side, side};
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::length(Vec2(x, y) - 0.5f);
            const auto within = [&](int edge) {
                // The edge fades over one pixel: for radius 8, a distance of 7.5 gives 1, 8 gives
                // 0.5 and 8.5 gives 0.
                return std::clamp(static_cast<float>(edge) - distance + 0.5f, 0.0f, 1.0f);
            };
            float coverage = within(radius);
            if (thickness > 0) coverage -= within(radius - thickness);
            if (thickness == InterfaceAtlas::Outside) coverage = 1 - coverage;
            bitmap.pixels.insert(bitmap.pixels.end(), 4, static_cast<std::uint8_t>(std::lround(coverage * 255)));
        }
    }
    return bitmap;
}

}  // namespace

InterfaceAtlas::InterfaceAtlas() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, AtlasSize.x, AtlasSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

InterfaceAtlas::~InterfaceAtlas() {
    glDeleteTextures(1, &_texture);
}

const InterfaceAtlas::Entry& InterfaceAtlas::Glyph(engine::Fonts& fonts, const std::u32string& glyph, int size,
                                                   int shift, int outline) {
    if (const auto known = _glyphs.find(std::tie(size, shift, outline, glyph)); known != _glyphs.end())
        return known->second;
    GlyphBitmap bitmap = fonts.Rasterise(glyph, static_cast<float>(size));
    // Thickening comes before the reduction, because `outline` is in subpixels, as `size` is.
    if (outline > 0) bitmap = Thickened(bitmap, outline);
    return _glyphs[{size, shift, outline, glyph}] =
               Store(Scaled(bitmap, 1.0f / Subpixels, static_cast<float>(shift) / Subpixels));
}

const InterfaceAtlas::Entry& InterfaceAtlas::Icon(engine::Fonts& fonts, std::string_view emoji, int pixels) {
    auto& ofSize = _icons[pixels];
    if (const auto known = ofSize.find(emoji); known != ofSize.end()) return known->second;
    return ofSize[std::string(emoji)] = Store(fonts.RasteriseIcon(engine::DecodeUtf8(emoji), pixels));
}

const InterfaceAtlas::Entry& InterfaceAtlas::Corner(int radius, int thickness) {
    const auto [known, isNew] = _corners.try_emplace({radius, thickness});
    Entry& entry = known->second;
    if (isNew) {
        entry = Store(DrawCorner(radius, thickness));
        // The stored picture is radius + 5 pixels wide, so this takes two pixels off each side:
        // for radius 8, 13 pixels become 2 to 11, which is the centre up to one pixel beyond the
        // radius.
        const Vec2 inset = entry.uv.Size() * 2.0f / static_cast<float>(radius + 5);
        entry.uv = {entry.uv.min + inset, entry.uv.max - inset};
    }
    return entry;
}

// References handed out earlier dangle after this, and texture coordinates taken from them are
// stale. The texture needs no wiping, as Store overwrites an entry's whole rectangle, border
// included.
void InterfaceAtlas::Clear() {
    _glyphs.clear();
    _icons.clear();
    _corners.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
    _overflowed = false;
}

// An entry includes a clear pixel all round, which keeps its neighbours out of the filtering.
InterfaceAtlas::Entry InterfaceAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
    if (_cursor.x + size.x > AtlasSize.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (size.x > AtlasSize.x || _cursor.y + size.y > AtlasSize.y) {
        _overflowed = true;
        return {};
    }
    std::vector<std::uint8_t> padded(static_cast<size_t>(size.x) * size.y * 4);
    const auto row = static_cast<size_t>(bitmap.width) * 4;
    // Bitmap rows run from the top down and texture rows from the bottom up: with a height of 12,
    // row 0 goes to padded row 12 and row 11 to row 1. The 4 skips the clear pixel on the left.
    for (size_t y = 0; y < static_cast<size_t>(bitmap.height); ++y)
        std::copy_n(&bitmap.pixels[y * row], row, &padded[(bitmap.height - y) * (row + 8) + 4]);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _cursor.x, _cursor.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

    // With left 2, top 10 and a bitmap of 8 by 12, the box runs from (1, -3) to (11, 11).
    const Vec2 corner(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const Entry entry{{corner, corner + Vec2(size)},
                      {Vec2(_cursor) / Vec2(AtlasSize), Vec2(_cursor + size) / Vec2(AtlasSize)},
                      bitmap.coloured};
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return entry;
}

}  // namespace platform
