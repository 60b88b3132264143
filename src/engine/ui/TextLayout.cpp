/*
 * Lays a text out in a box. LayOutText() splits it into glyphs, measures them once, then wraps and
 * shrinks until the lines fit or the smallest size is reached; Place() sets the glyphs and marks
 * what was cut with an ellipsis. Widths are in ems, so a smaller size only makes the box wider in
 * comparison and no glyph is measured again. The results are multiplied by the size at the end.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/device/Fonts.h"

namespace engine {
namespace {

constexpr char32_t Joiner = 0x200d;
constexpr std::u32string_view Ellipsis = U"…";
constexpr float ShrinkStep = 0.95f;
constexpr float Slack = 0.01f;  // ems: a box measured from a text must hold it in spite of rounding

bool IsFlagLetter(char32_t c) {
    return c >= 0x1f1e6 && c <= 0x1f1ff;
}

// Accents, variation selectors, the key cap, skin tones and tags belong to the character before them.
bool IsModifier(char32_t c) {
    return c == Joiner || (c >= 0x300 && c <= 0x36f) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0x20e3 ||
           (c >= 0x1f3fb && c <= 0x1f3ff) || (c >= 0xe0020 && c <= 0xe007f);
}

// Decides whether a code point joins the glyph before it, which must not be empty. Two flag
// letters pair up, and a third starts a new glyph because the size is 2 by then. Blanks and
// control characters stay alone, and the limit stops an endless run of modifiers.
bool Continues(const std::u32string& glyph, char32_t next) {
    constexpr size_t LongestSequence = 12;
    if (glyph.size() >= LongestSequence || glyph[0] <= U' ' || next <= U' ') return false;
    return IsModifier(next) || glyph.back() == Joiner ||
           (glyph.size() == 1 && IsFlagLetter(glyph[0]) && IsFlagLetter(next));
}

// Lengths are in ems from here on.
struct Cell {
    // Never empty: the tests below read its first code point.
    std::u32string glyph;
    float advance = 0;

    bool IsBlank() const { return glyph[0] <= U' '; }
    bool IsBreak() const { return glyph[0] == U'\n'; }
};
using Cells = std::vector<Cell>;

// The cells from `begin` up to, but not including, `end`.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // without trailing blanks
};

struct Wrapping {
    std::vector<Line> lines;
    bool cramped = false;  // a word was broken, or a line that may not wrap is too long
};

Cells Measure(Fonts& fonts, std::string_view text) {
    Cells cells;
    for (std::u32string& glyph : SplitGlyphs(text)) {
        // Kerning goes into the advance of the cell before, so summing a run of cells includes it.
        if (!cells.empty()) cells.back().advance += fonts.Kerning(cells.back().glyph[0], glyph[0]);
        const float advance = glyph[0] < U' ' ? 0 : fonts.Advance(glyph);
        cells.push_back({std::move(glyph), advance});
    }
    return cells;
}

Line MakeLine(const Cells& cells, size_t begin, size_t end) {
    // Copied before `end` is moved back, so the line keeps its trailing blanks in its range and
    // only the width leaves them out.
    Line line{begin, end};
    while (end > begin && cells[end - 1].IsBlank()) --end;
    for (size_t i = begin; i < end; ++i) line.width += cells[i].advance;
    return line;
}

// Fills each line as far as it goes: `begin` is where the line starts, `word` where its latest
// word starts. On overflow the line ends before that word, or before the glyph if the word began
// the line, and the loop resumes there. With "aa bbb" and room for five equal glyphs, the sixth
// overflows, the line ends at cell 3 and "bbb" is measured afresh.
Wrapping Wrap(const Cells& cells, float width, bool wrap) {
    Wrapping result;
    size_t begin = 0;
    size_t word = 0;
    float pen = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].IsBreak()) {
            result.lines.push_back(MakeLine(cells, begin, i));
            begin = word = i + 1;
            pen = 0;
            continue;
        }
        pen += cells[i].advance;
        if (cells[i].IsBlank()) word = i + 1;
        // Blanks never overflow, so spaces at a line's end do not open a new one.
        if (cells[i].IsBlank() || pen <= width + Slack) continue;
        result.cramped |= !wrap || word == begin;
        // A first glyph wider than the line stays on it all the same; breaking before it would
        // repeat the same step for ever.
        if (!wrap || i == begin) continue;
        const size_t next = word > begin ? word : i;
        result.lines.push_back(MakeLine(cells, begin, next));
        begin = word = next;
        pen = 0;
        i = next - 1;
    }
    // An empty text, or one that ends in a break, gets its empty last line here, so there is
    // always at least one.
    result.lines.push_back(MakeLine(cells, begin, cells.size()));
    return result;
}

// The spacing above the first line and below the last may be given up.
size_t LinesThatFit(float height) {
    // The first line needs one em, each further one a LineHeight. If that were 1.25, a height of
    // 3.5 would hold 1 + 2 lines.
    return height + Slack < 1 ? 0 : 1 + static_cast<size_t>((height + Slack - 1) / Fonts::LineHeight);
}

// Shortens the line until an ellipsis fits behind it; false when not even that does.
bool MakeRoomForEllipsis(const Cells& cells, Line& line, float ellipsis, float width) {
    float pen = 0;
    size_t end = line.begin;
    while (end < line.end && pen + cells[end].advance + ellipsis <= width) pen += cells[end++].advance;
    while (end > line.begin && cells[end - 1].IsBlank()) --end;
    line = MakeLine(cells, line.begin, end);
    if (ellipsis > width) return false;
    line.width += ellipsis;
    return true;
}

template <class Alignment>
float ShareOf(Alignment alignment) {
    // Rests on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

void Place(Fonts& fonts, const Cells& cells, std::vector<Line> lines, const TextStyle& style, Vec2 box,
           TextLayout& out) {
    const size_t shown = std::min(lines.size(), LinesThatFit(box.y));
    const float height = static_cast<float>(shown) * Fonts::LineHeight;
    const float spare = box.y - height;
    // The lines may be taller than the box, as the first is admitted with one em; the excess is
    // then split evenly above and below, whatever the alignment. The last term centres the
    // capitals within the line's height.
    Vec2 pen(0, box.y - spare * (spare < 0 ? 0.5f : ShareOf(style.verticalAlign)) +
                    (Fonts::LineHeight - Fonts::CapHeight) / 2);
    for (size_t i = 0; i < shown; ++i) {
        Line& line = lines[i];
        // The last line shown counts as cut when more lines follow, however short it is, so that
        // the ellipsis tells of the missing text.
        const bool cut = line.width > box.x + Slack || (i + 1 == shown && shown < lines.size());
        const bool ellipsis = cut && MakeRoomForEllipsis(cells, line, fonts.Advance(Ellipsis), box.x);
        pen = {(box.x - line.width) * ShareOf(style.align), pen.y - Fonts::LineHeight};
        for (size_t k = line.begin; k < line.end; pen.x += cells[k++].advance)
            if (!cells[k].IsBlank()) out.glyphs.push_back({cells[k].glyph, pen * out.size});
        if (ellipsis) out.glyphs.push_back({std::u32string(Ellipsis), pen * out.size});
        out.shortened |= cut;
        out.extent.x = std::max(out.extent.x, line.width * out.size);
    }
    out.lines = static_cast<int>(shown);
    out.extent.y = height * out.size;
    out.end = pen * out.size;
}

}  // namespace

std::vector<std::u32string> SplitGlyphs(std::string_view text) {
    std::vector<std::u32string> glyphs;
    for (const char32_t c : DecodeUtf8(text)) {
        if (glyphs.empty() || !Continues(glyphs.back(), c)) glyphs.emplace_back();
        glyphs.back() += c;
    }
    return glyphs;
}

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    // A line needs an em of height, so the text starts no larger than the box is tall.
    layout.size = std::min(style.size, box.y);
    // Tiny boxes get an empty layout, which also keeps zero out of the divisions below and the
    // bounds of the clamp in order.
    if (layout.size < 1 || box.x < 1) return layout;

    const Cells cells = Measure(fonts, text);
    const float smallest = std::clamp(style.minSize, 1.0f, layout.size);
    Wrapping wrapping = Wrap(cells, box.x / layout.size, style.wrap);
    while (layout.size > smallest && (wrapping.cramped || wrapping.lines.size() > LinesThatFit(box.y / layout.size))) {
        // Goes down by a twentieth, as in 40, 38, 36.1, and lands exactly on the smallest size,
        // which ends the loop even if the text still does not fit.
        layout.size = std::max(smallest, layout.size * ShrinkStep);
        wrapping = Wrap(cells, box.x / layout.size, style.wrap);
    }
    Place(fonts, cells, std::move(wrapping.lines), style, box / layout.size, layout);
    return layout;
}

}  // namespace engine
