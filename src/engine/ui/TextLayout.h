#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Fonts;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 40;     // units to the em
    float minSize = 24;  // it shrinks this far before it is cut short
    bool wrap = true;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    std::u32string glyph;
    Vec2 pen;  // on its baseline, from the bottom left of the box
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // without the blanks
    float size = 0;                   // after shrinking
    Vec2 extent{0};
    Vec2 end{0};  // the pen after the last character
    int lines = 0;
    bool shortened = false;  // it ends in an ellipsis
};

// Wraps at blanks, shrinks, then breaks words, then cuts short: the result never leaves the box.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

// What a reader takes for single characters: an emoji sequence stays whole.
std::vector<std::u32string> SplitGlyphs(std::string_view text);

}  // namespace engine
