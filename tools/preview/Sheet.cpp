/*
 * Collects captioned pictures and lays them out as one image. Adding a picture paints it over the
 * Ground colour; arranging gives every cell the greatest width and greatest height found among the
 * pictures, plus a gap and a caption strip. Heights count upwards from the bottom, so a caption
 * sits at its cell's lower corner with its picture above.
 */
#include "preview/Sheet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/scene/World.h"

namespace preview {
namespace {

using platform::Pixels;

constexpr int Gap = 6;
constexpr int CaptionHeight = 20;
constexpr float CaptionEm = 14;
constexpr int WidestSheet = 1800;
constexpr engine::Color Ground = engine::Rgb(0xfbe9f3);

Pixels Caption(const std::string& text, int width) {
    engine::Fonts& fonts = engine::TheDevice().fonts;
    Pixels caption(glm::ivec2(width, CaptionHeight));
    float pen = 0;
    for (const char32_t& letter : engine::DecodeUtf8(text)) {
        const engine::GlyphBitmap glyph = fonts.Rasterise({&letter, 1}, CaptionEm);
        // The baseline lies 6 pixels above the strip's lower edge, which leaves room for
        // descenders.
        caption.Cover(Pixels(glyph, engine::Rgb(0x4a2545)),
                      {static_cast<int>(pen) + glyph.left, 6 + glyph.top - glyph.height});
        pen += fonts.Advance({&letter, 1}) * CaptionEm;
    }
    return caption;
}

}  // namespace

void Sheet::Add(const Pixels& picture, std::string caption) {
    Pixels grounded(picture.size, Ground);
    grounded.Cover(picture);
    _cells.emplace_back(std::move(grounded), std::move(caption));
}

Pixels Sheet::Arrange(int columns) const {
    if (_cells.empty()) throw std::runtime_error("there is nothing to show");
    if (_cells.size() == 1) return _cells.front().first;
    glm::ivec2 cell(0);
    for (const auto& [picture, caption] : _cells)
        cell = glm::max(cell, picture.size + glm::ivec2(Gap, Gap + CaptionHeight));
    const int count = static_cast<int>(_cells.size());
    // Cells 546 wide give 1800 / 546 = 3 columns; one wider than WidestSheet gives 0, which the
    // clamp raises to 1.
    columns = std::clamp(columns > 0 ? columns : WidestSheet / cell.x, 1, count);
    const int rows = (count + columns - 1) / columns;

    Pixels sheet(cell * glm::ivec2(columns, rows) + Gap, engine::Color(1));
    for (int index = 0; index < count; ++index) {
        // Of 5 pictures in 3 columns, index 4 lands in column 1 of row 0, the lower one.
        const glm::ivec2 corner = cell * glm::ivec2(index % columns, rows - 1 - index / columns) + Gap;
        sheet.Cover(Caption(_cells[index].second, cell.x - Gap), corner);
        sheet.Cover(_cells[index].first, corner + glm::ivec2(0, CaptionHeight));
    }
    return sheet;
}

}  // namespace preview
