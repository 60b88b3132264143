/*
 * Keeps two cached layouts, one for the box the text is shown in and one for measuring, so that
 * alternating between them does not lay it out anew. Refresh() rebuilds one when its box or style
 * differs.
 */
#include "engine/ui/Text.h"

#include "engine/device/Fonts.h"
#include "engine/scene/World.h"
#include "engine/ui/Channels.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // A Rect's size is never negative, so this box matches no request and forces a new layout.
    _shown.box = _measured.box = Vec2(-1);
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
    return Refresh(_shown, box);
}

Vec2 Text::PreferredSize(float maxWidth) const {
    // So much height leaves the width as the limit that can make the text shrink.
    constexpr float AnyHeight = 100000;
    return Refresh(_measured, {maxWidth, AnyHeight}).extent;
}

const TextLayout& Text::Refresh(Cached& cached, Vec2 box) const {
    if (cached.box != box || cached.style != style)
        cached = {LayOutText(TheDevice().fonts, _text, style, box), style, box};
    return cached.layout;
}

Channel Text::FindChannel(std::string_view property) {
    return ColorChannel(Owner(), _color, property);
}

}  // namespace engine
