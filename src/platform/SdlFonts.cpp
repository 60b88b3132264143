#include "platform/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/Strings.h"
#include "platform/GlyphPixels.h"

namespace platform {
namespace {

constexpr int MeasuringSize = 512;
constexpr float EmojiAdvance = 1.3f;  // these three are ems
constexpr float EmojiWidth = 1.2f;
constexpr float EmojiTop = 0.92f;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(const std::string& path) {
    Font font(TTF_OpenFont(path.c_str(), MeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error("cannot read the font " + path);
    return font;
}

// Changing a font's size empties its caches, so measuring has a font of its own.
struct Typeface {
    explicit Typeface(const std::string& path) : measuring(Open(path)), drawing(Open(path)) {
        TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing.get(), TTF_HINTING_NONE);
    }
    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measuring.get(), character) != 0; }

    Font measuring;
    Font drawing;
    int drawingSize = MeasuringSize;
};

// The face spaces its figure 4 with twice the side bearings of the others, which opens a gap on both sides of it in
// every number, and it has no pairs among figures to close it. So no figure keeps more of a side than the figures'
// mean: that side is cut from its advance, and its drawing moves left by what the left side gave up.
std::array<FigureTrim, 10> EvenFigureSides(TTF_Font* font) {
    std::array<FigureTrim, 10> sides{};
    float total = 0;
    for (size_t i = 0; i < sides.size(); ++i) {
        int minX = 0;
        int maxX = 0;
        int advance = 0;
        TTF_GlyphMetrics32(font, U'0' + static_cast<char32_t>(i), &minX, &maxX, nullptr, nullptr, &advance);
        sides[i] = {static_cast<float>(minX), static_cast<float>(advance - maxX)};
        total += sides[i].left + sides[i].right;
    }
    const float mean = total / (2 * sides.size());
    for (FigureTrim& side : sides)
        side = {std::max(side.left - mean, 0.0f) / MeasuringSize, std::max(side.right - mean, 0.0f) / MeasuringSize};
    return sides;
}

engine::GlyphBitmap Render(TTF_Font* font, std::u32string_view glyph) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(font, engine::EncodeUtf8(glyph).c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    engine::GlyphBitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(static_cast<size_t>(surface->w) * surface->h * 4);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) bitmap.pixels[i + c] = bitmap.pixels[i + c] * bitmap.pixels[i + 3] / 255;
    return bitmap;
}

engine::GlyphBitmap RenderEmoji(TTF_Font* font, std::u32string_view emoji, float width) {
    engine::GlyphBitmap bitmap = Render(font, emoji);
    bitmap.coloured = true;
    return Scaled(bitmap, width / static_cast<float>(std::max(bitmap.width, 1)));
}

}  // namespace

struct SdlFonts::Faces {
    explicit Faces(const std::string& folder)
        : text(folder + "/Quicksand-Bold.ttf"),
          fallback(folder + "/DejaVuSans-Bold.ttf"),
          wide(folder + "/DroidSansFallbackFull.ttf"),
          emoji(Open(folder + "/NotoColorEmoji.ttf")) {}

    // Chinese and Japanese are in neither of the first two, and a player may well be named in them.
    Typeface& For(char32_t character) {
        if (text.Has(character)) return text;
        return fallback.Has(character) || !wide.Has(character) ? fallback : wide;
    }

    // The emoji font has digits and signs too, for its sequences: those count only when asked for.
    bool IsEmoji(std::u32string_view glyph) const {
        const auto has = [&](char32_t character) { return glyph.find(character) != std::u32string_view::npos; };
        if (has(0xfe0e) || TTF_GlyphIsProvided32(emoji.get(), glyph[0]) == 0) return false;
        return has(0xfe0f) || has(0x20e3) || (glyph[0] >= 0x2190 && !text.Has(glyph[0]));
    }

    Library library;
    Typeface text;
    Typeface fallback;
    Typeface wide;
    Font emoji;
};

SdlFonts::SdlFonts(const std::string& folder)
    : _faces(std::make_unique<Faces>(folder)), _figureTrims(EvenFigureSides(_faces->text.measuring.get())) {}

SdlFonts::~SdlFonts() = default;

float SdlFonts::Advance(std::u32string_view glyph) {
    if (const auto known = _advances.find(glyph); known != _advances.end()) return known->second;
    int advance = 0;
    TTF_GlyphMetrics32(_faces->For(glyph[0]).measuring.get(), glyph[0], nullptr, nullptr, nullptr, nullptr, &advance);
    float ems = _faces->IsEmoji(glyph) ? EmojiAdvance : static_cast<float>(advance) / MeasuringSize;
    if (const FigureTrim* trim = FigureTrimOf(glyph)) ems -= trim->left + trim->right;
    return _advances.emplace(glyph, ems).first->second;
}

float SdlFonts::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = MeasureKerning(left, right);
    return entry->second;
}

// The font's pairs show only in shaped text. Bars on both sides keep overhanging strokes out of the measure. Each of
// the four widths is rounded to a pixel, so a pixel either way is that rounding rather than a pair: taken for one, it
// set most neighbours a little closer than the rest.
float SdlFonts::MeasureKerning(char32_t left, char32_t right) {
    if (left <= U' ' || right <= U' ' || !_faces->text.Has(left) || !_faces->text.Has(right)) return 0;
    const auto width = [this](std::u32string_view letters) {
        int pixels = 0;
        TTF_SizeUTF8(_faces->text.measuring.get(), ("|" + engine::EncodeUtf8(letters) + "|").c_str(), &pixels, nullptr);
        return pixels;
    };
    const std::u32string pair{left, right};
    const int pixels = width(pair) - width(pair.substr(0, 1)) - width(pair.substr(1)) + width(U"");
    return std::abs(pixels) <= 1 ? 0 : static_cast<float>(pixels) / MeasuringSize;
}

engine::GlyphBitmap SdlFonts::Rasterise(std::u32string_view glyph, float pixelsPerEm) {
    if (_faces->IsEmoji(glyph)) {
        engine::GlyphBitmap bitmap = RenderEmoji(_faces->emoji.get(), glyph, EmojiWidth * pixelsPerEm);
        bitmap.left = static_cast<int>(std::lround((EmojiAdvance - EmojiWidth) / 2 * pixelsPerEm));
        bitmap.top = static_cast<int>(std::lround(EmojiTop * pixelsPerEm));
        return Trimmed(bitmap);
    }
    Typeface& face = _faces->For(glyph[0]);
    TTF_Font* font = face.drawing.get();
    const int size = std::max(static_cast<int>(std::lround(pixelsPerEm)), 1);
    if (std::exchange(face.drawingSize, size) != size) TTF_SetFontSize(font, size);
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, glyph[0], &minX, nullptr, nullptr, &maxY, nullptr);
    engine::GlyphBitmap bitmap = Render(font, glyph);
    bitmap.left = std::min(minX, 0);
    if (const FigureTrim* trim = FigureTrimOf(glyph))
        bitmap.left -= static_cast<int>(std::lround(trim->left * static_cast<float>(size)));
    bitmap.top = std::max(maxY, TTF_FontAscent(font));
    return Trimmed(bitmap);
}

const FigureTrim* SdlFonts::FigureTrimOf(std::u32string_view glyph) const {
    if (glyph.size() != 1 || glyph[0] < U'0' || glyph[0] > U'9' || &_faces->For(glyph[0]) != &_faces->text)
        return nullptr;
    return &_figureTrims[glyph[0] - U'0'];
}

engine::GlyphBitmap SdlFonts::RasteriseIcon(std::u32string_view emoji, int pixels) {
    if (emoji.empty()) return {};
    const auto size = static_cast<float>(pixels);
    return _faces->IsEmoji(emoji) ? RenderEmoji(_faces->emoji.get(), emoji, size - 0.01f) : Rasterise(emoji, size);
}

}  // namespace platform
