#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;                      // from the pen to its left edge
    int top = 0;                       // from the baseline up to its top edge
    bool coloured = false;             // an emoji; letters are white
    std::vector<std::uint8_t> pixels;  // premultiplied RGBA, top row first
};

// The interface's typeface with its fallbacks. A glyph is one character, or the sequence that makes one emoji.
// Lengths are in ems, so a text is laid out alike on every screen, and without one.
class Fonts : public Service {
public:
    static constexpr float LineHeight = 1.22f;
    static constexpr float CapHeight = 0.7f;

    virtual float Advance(std::u32string_view glyph) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual GlyphBitmap Rasterise(std::u32string_view glyph, float pixelsPerEm) = 0;
    virtual GlyphBitmap RasteriseIcon(std::u32string_view emoji, int pixels) = 0;  // fitted into a square
};

}  // namespace engine
