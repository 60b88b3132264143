#pragma once

#include "engine/device/Fonts.h"

// Operations on glyph bitmaps. Each keeps the glyph's place relative to its pen.
namespace platform {

engine::GlyphBitmap Trimmed(const engine::GlyphBitmap& glyph);  // without its empty rows and columns
// Each pixel is the mean of what it covers. `shift` moves the glyph to the right, in new pixels.
engine::GlyphBitmap Scaled(const engine::GlyphBitmap& glyph, float factor, float shift = 0);
engine::GlyphBitmap Thickened(const engine::GlyphBitmap& glyph, int radius);  // white, with hard edges

}  // namespace platform
