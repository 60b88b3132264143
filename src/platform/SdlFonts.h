#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/device/Fonts.h"

namespace platform {

struct FigureTrim {
    float left = 0;  // ems taken from each side of a figure
    float right = 0;
};

// Quicksand, with DejaVu Sans for the letters that it lacks and Noto for emoji. It needs no window.
class SdlFonts : public engine::Fonts {
public:
    explicit SdlFonts(const std::string& folder);  // throws std::runtime_error, naming the file
    ~SdlFonts() override;

    float Advance(std::u32string_view glyph) override;
    float Kerning(char32_t left, char32_t right) override;
    engine::GlyphBitmap Rasterise(std::u32string_view glyph, float pixelsPerEm) override;
    engine::GlyphBitmap RasteriseIcon(std::u32string_view emoji, int pixels) override;

private:
    struct Faces;
    float MeasureKerning(char32_t left, char32_t right);
    const FigureTrim* FigureTrimOf(std::u32string_view glyph) const;  // none for anything but a figure of the face

    std::unique_ptr<Faces> _faces;
    std::array<FigureTrim, 10> _figureTrims;
    std::map<std::u32string, float, std::less<>> _advances;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace platform
