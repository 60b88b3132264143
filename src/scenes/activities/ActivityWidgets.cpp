/*
 * Builds small widgets that the activity screens reuse, each returned as its outermost object so
 * that the caller can place it.
 */
#include "scenes/activities/ActivityWidgets.h"

namespace scenes {
namespace {

void TakeMiddle(Widget widget, float share) {
    widget.Rect().anchorMin = engine::Vec2(0.5f - share / 2);
    widget.Rect().anchorMax = engine::Vec2(0.5f + share / 2);
}

}  // namespace

Widget Portrait(Widget parent, std::string name, std::string_view picture) {
    const Widget disc = Disc(parent, std::move(name), Theme::Tray);
    TakeMiddle(Picture(disc, "Picture", picture), 0.78f);
    return disc;
}

Widget LiveTag(Widget parent) {
    return Tag(parent, "Live", "LIVE", Theme::Red, 36).Radius(18);
}

Widget Prize(Widget parent, std::string_view picture) {
    const Widget prize = Group(parent, "Prize");
    Sunburst(prize, "Rays");
    TakeMiddle(Picture(prize, "Picture", picture).Playing(Clips::Bob(10, 1.6f)), 0.56f);
    return prize;
}

}  // namespace scenes
