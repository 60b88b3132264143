/*
 * Trims, scales and thickens glyph bitmaps, building a new bitmap each time. Pixels lie row by
 * row, four bytes each with alpha last. `top` counts upwards from the pen while rows run
 * downwards, so cutting rows off the top lowers `top`. A bitmap without pixels stands for nothing
 * to draw.
 */
#include "platform/GlyphPixels.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace platform {
namespace {

using engine::GlyphBitmap;

GlyphBitmap Blank(int width, int height, int left, int top, bool coloured) {
    return {width, height, left, top, coloured, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
}

template <class Bitmap>
auto* PixelAt(Bitmap& bitmap, int x, int y) {
    return &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4];
}

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}
int Ceil(float value) {
    return static_cast<int>(std::ceil(value));
}

// How much of pixel `index` lies between the two.
float Overlap(int index, float from, float to) {
    return std::min(static_cast<float>(index + 1), to) - std::max(static_cast<float>(index), from);
}

// Adds up the pixels under a rectangle, each weighted by the area it shares with it. Parts outside
// the glyph add nothing, so edges fade out. Colours are summed apart from alpha, which suits
// colours already multiplied by it.
glm::vec4 Sum(const GlyphBitmap& glyph, glm::vec2 from, glm::vec2 to) {
    glm::vec4 sum(0);
    for (int y = std::max(Floor(from.y), 0); y < std::min(Ceil(to.y), glyph.height); ++y) {
        for (int x = std::max(Floor(from.x), 0); x < std::min(Ceil(to.x), glyph.width); ++x) {
            const std::uint8_t* p = PixelAt(glyph, x, y);
            sum += glm::vec4(p[0], p[1], p[2], p[3]) * (Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y));
        }
    }
    return sum;
}

}  // namespace

GlyphBitmap Trimmed(const GlyphBitmap& glyph) {
    // `min` starts beyond every pixel and `max` at 0, so a glyph with no visible pixel leaves
    // `max` at 0 and comes back empty.
    glm::ivec2 min(glyph.width, glyph.height);
    glm::ivec2 max(0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (PixelAt(glyph, x, y)[3] == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    if (max.x == 0) return {};
    GlyphBitmap result = Blank(max.x - min.x, max.y - min.y, glyph.left + min.x, glyph.top - min.y, glyph.coloured);
    for (int y = 0; y < result.height; ++y)
        std::copy_n(PixelAt(glyph, min.x, min.y + y), result.width * 4, PixelAt(result, 0, y));
    return result;
}

GlyphBitmap Scaled(const GlyphBitmap& glyph, float factor, float shift) {
    if (glyph.pixels.empty()) return {};
    const glm::vec2 from = glm::vec2(glyph.left, -glyph.top) * factor + glm::vec2(shift, 0);
    const glm::vec2 to = from + glm::vec2(glyph.width, glyph.height) * factor;
    // Rounding outwards keeps partly covered edge pixels. With left 3, width 4, factor 0.5 and no
    // shift, the glyph spans 1.5 to 3.5, so the result starts at 1 and is 3 wide.
    const glm::ivec2 corner(Floor(from.x), Floor(from.y));
    GlyphBitmap result = Blank(Ceil(to.x) - corner.x, Ceil(to.y) - corner.y, corner.x, -corner.y, glyph.coloured);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const glm::vec2 source = (glm::vec2(corner + glm::ivec2(x, y)) - from) / factor;
            // A new pixel covers a square of side 1 / factor in the old glyph, and multiplying by
            // factor twice divides the sum by that area.
            const glm::vec4 mean = Sum(glyph, source, source + 1 / factor) * factor * factor;
            for (int c = 0; c < 4; ++c)
                PixelAt(result, x, y)[c] = static_cast<std::uint8_t>(std::min(mean[c] + 0.5f, 255.0f));
        }
    }
    return result;
}

// Stamps a disc, row by row, along each run of solid pixels.
GlyphBitmap Thickened(const GlyphBitmap& glyph, int radius) {
    if (glyph.pixels.empty()) return {};
    GlyphBitmap result =
        Blank(glyph.width + 2 * radius, glyph.height + 2 * radius, glyph.left - radius, glyph.top + radius, false);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int begin = x;
            while (x < glyph.width && PixelAt(glyph, x, y)[3] >= 128) ++x;
            for (int dy = -radius; x > begin && dy <= radius; ++dy) {
                // How far the disc reaches sideways in this row: for radius 2 it is 0, 2, 2, 2, 0,
                // so a single solid pixel becomes rows of 1, 5, 5, 5 and 1.
                const int reach = static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
                std::fill_n(PixelAt(result, begin + radius - reach, y + radius + dy), (x - begin + 2 * reach) * 4, 255);
            }
        }
    }
    return result;
}

}  // namespace platform
