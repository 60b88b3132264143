/*
 * Decodes, scales, composites and saves pictures held as premultiplied RGBA bytes with y counted
 * from the bottom. SDL's surfaces count rows from the top and decoded files have straight alpha,
 * so Decode converts both on the way in, and SavePng turns the rows around again on the way out.
 * The scaling methods return new pictures; Cover changes its own in place.
 */
#include "platform/gl/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/scene/Assets.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A null surface may be passed: the pointer then tests false and frees nothing.
Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// Multiplies bytes as shares of 255, rounded: 200 times 128 is 25600, and (25600 + 127) / 255
// gives 100. The factor is wider than a byte so that the product fits, and a factor of 255 changes
// nothing.
glm::u8vec4 Times(glm::u8vec4 pixel, glm::uvec4 factor) {
    return (glm::uvec4(pixel) * factor + 127U) / 255U;
}

// The half turns the truncating conversion into rounding: 0.5 becomes 128.
glm::u8vec4 Premultiplied(engine::Color color) {
    return glm::clamp(engine::Color(engine::Vec3(color) * color.a, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

// Rows are stepped in bytes by the pitch, which can be more than the width times four. In a
// surface of 3 rows, y = 0 is row 2 in memory.
glm::u8vec4* RowFromBottom(const SDL_Surface& surface, int y) {
    return reinterpret_cast<glm::u8vec4*>(static_cast<char*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch);
}

}  // namespace

Pixels::Pixels(glm::ivec2 size, engine::Color fill)
    : size(size), data(static_cast<size_t>(size.x) * size.y, Premultiplied(fill)) {}

// The glyph's top row comes first, so y runs downwards while `from` goes straight on. The result
// is premultiplied only if the glyph's pixels are.
Pixels::Pixels(const engine::GlyphBitmap& glyph, engine::Color tint) : Pixels(glm::ivec2(glyph.width, glyph.height)) {
    const std::uint8_t* from = glyph.pixels.data();
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x, from += 4)
            At(x, y) = Times({from[0], from[1], from[2], from[3]}, Premultiplied(tint));
}

Pixels Pixels::Decode(std::string_view bytes, std::string_view source, int longerSide) {
    // The stream reads from `bytes` without copying them. SDL gives null for a length of zero.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) throw engine::AssetError(source, "the picture is empty");
    // The longer side is given as both width and height, and the drawing is fitted inside that
    // square with its proportions kept. Other formats keep their own size.
    Surface surface =
        Own(source.ends_with(".svg") ? IMG_LoadSizedSVG_RW(stream, longerSide, longerSide) : IMG_Load_RW(stream, 0));
    // Neither loader closes the stream, so it is closed here whether or not loading worked.
    SDL_RWclose(stream);
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which is the layout of u8vec4.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Tested after the conversion, as that can return null too.
    if (!surface || surface->w < 1 || surface->h < 1) throw engine::AssetError(source, "the picture cannot be read");

    Pixels pixels(glm::ivec2(surface->w, surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const glm::u8vec4* row = RowFromBottom(*surface, y);
        // Pixels with no alpha keep the zeros they were made with. The factor of 255 leaves alpha
        // itself alone: (200, 100, 0, 128) becomes (100, 50, 0, 128).
        for (int x = 0; x < surface->w; ++x)
            if (const unsigned alpha = row[x].a)
                pixels.At(x, y) = alpha == 255 ? row[x] : Times(row[x], {alpha, alpha, alpha, 255});
    }
    return pixels;
}

Pixels Pixels::Stretched(glm::ivec2 newSize) const {
    Pixels result(newSize);
    // Takes one source pixel each, rounding down: from 2 pixels to 5, the sources are 0, 0, 0, 1,
    // 1.
    for (int y = 0; y < newSize.y; ++y)
        for (int x = 0; x < newSize.x; ++x) result.At(x, y) = At(x * size.x / newSize.x, y * size.y / newSize.y);
    return result;
}

Pixels Pixels::Resized(glm::ivec2 newSize) const {
    Pixels result(newSize);
    const engine::Vec2 step = engine::Vec2(size) / engine::Vec2(newSize);
    for (int y = 0; y < newSize.y; ++y) {
        // Lines up pixel centres: from 4 rows to 2, row 0 reads at 0.5, halfway between rows 0 and
        // 1. The clamp repeats the edge when enlarging.
        const float from = std::clamp((static_cast<float>(y) + 0.5f) * step.y - 0.5f, 0.0f, size.y - 1.0f);
        const int below = static_cast<int>(from);
        const int above = std::min(below + 1, size.y - 1);
        const float up = from - static_cast<float>(below);
        for (int x = 0; x < newSize.x; ++x) {
            const float across = std::clamp((static_cast<float>(x) + 0.5f) * step.x - 0.5f, 0.0f, size.x - 1.0f);
            const int left = static_cast<int>(across);
            const int right = std::min(left + 1, size.x - 1);
            const float along = across - static_cast<float>(left);
            const glm::vec4 low = glm::mix(glm::vec4(At(left, below)), glm::vec4(At(right, below)), along);
            const glm::vec4 high = glm::mix(glm::vec4(At(left, above)), glm::vec4(At(right, above)), along);
            result.At(x, y) = glm::u8vec4(glm::mix(low, high, up) + 0.5f);
        }
    }
    return result;
}

Pixels Pixels::Halved() const {
    // An odd size rounds down, so 5 columns become 2 and the last one is not read. A side of 1
    // stays 1, and the limits below then read the same pixel twice.
    Pixels result(glm::max(size / 2, 1));
    for (int y = 0; y < result.size.y; ++y) {
        const int below = std::min(2 * y, size.y - 1);
        const int above = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < result.size.x; ++x) {
            const int left = std::min(2 * x, size.x - 1);
            const int right = std::min(2 * x + 1, size.x - 1);
            const glm::uvec4 sum = glm::uvec4(At(left, below)) + glm::uvec4(At(right, below)) +
                                   glm::uvec4(At(left, above)) + glm::uvec4(At(right, above));
            result.At(x, y) = (sum + 2U) / 4U;
        }
    }
    return result;
}

void Pixels::Cover(const Pixels& top, glm::ivec2 corner) {
    // Clips `top` to this picture, so the corner may be negative; without an overlap the loops do
    // not run.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + top.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // A premultiplied colour is at most its alpha, so the sum stays within a byte: 100
            // with alpha 128 over an opaque 200 gives 100 + 100.
            const glm::u8vec4 over = top.At(x - corner.x, y - corner.y);
            if (over.a != 0) At(x, y) = over.a == 255 ? over : over + Times(At(x, y), glm::uvec4(255 - over.a));
        }
    }
}

void Pixels::SavePng(const std::string& path) const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    // A failed surface skips the copy and ends in the same error as a failed write. Transparent
    // parts come out as if over black.
    for (int y = 0; surface && y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) RowFromBottom(*surface, y)[x] = glm::u8vec4(glm::u8vec3(At(x, y)), 255);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace platform
