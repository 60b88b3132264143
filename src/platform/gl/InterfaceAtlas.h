#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/base/Math.h"
#include "engine/device/Fonts.h"

namespace platform {

// One texture with the interface's glyphs, emoji and rounded corners, each made at the size at which it is shown.
class InterfaceAtlas {
public:
    // Letters are drawn this much finer and then reduced, so that they can stand between two pixels.
    static constexpr int Subpixels = 3;

    struct Entry {
        engine::Box box;  // pixels from the pen, y up; empty when there is nothing to draw
        engine::Box uv;   // at box.min and box.max
        bool coloured = false;
    };

    InterfaceAtlas();
    InterfaceAtlas(const InterfaceAtlas&) = delete;
    InterfaceAtlas& operator=(const InterfaceAtlas&) = delete;
    ~InterfaceAtlas();

    // `size`, `shift` (to the right) and `outline` are in subpixels.
    const Entry& Glyph(engine::Fonts& fonts, const std::u32string& glyph, int size, int shift, int outline);
    const Entry& Icon(engine::Fonts& fonts, std::string_view emoji, int pixels);
    // A quarter of a disc, of a ring (thickness above 0) or of the space around a disc (thickness Outside).
    // uv.min is at the centre, and uv.max a pixel beyond the radius.
    const Entry& Corner(int radius, int thickness);
    static constexpr int Outside = -1;

    unsigned Texture() const { return _texture; }
    engine::Box WhiteUv() { return {Corner(4, 0).uv.min, Corner(4, 0).uv.min}; }
    bool HasOverflowed() const { return _overflowed; }  // entries are missing until it is cleared
    void Clear();

private:
    Entry Store(const engine::GlyphBitmap& bitmap);

    unsigned _texture = 0;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
    bool _overflowed = false;
    std::map<std::tuple<int, int, int, std::u32string>, Entry, std::less<>> _glyphs;
    std::map<int, std::map<std::string, Entry, std::less<>>> _icons;  // by size, then emoji
    std::map<std::pair<int, int>, Entry> _corners;
};

}  // namespace platform
