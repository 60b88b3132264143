/*
 * Sets up one interface object by writing straight into its components, each call answering the
 * same widget so that calls chain. Placement works one axis at a time through two helpers:
 * StretchAlong ties both edges to the parent, PinAlong gives a fixed size at an anchor. Nothing is
 * deferred, so order counts: Clickable reads the placement and looks set so far, Gradient reads
 * the current colour, and a placement call overwrites an earlier Shift. The widget's own Get adds
 * a missing component, but Padding, FitContent and ShareEqually need a Row or Column first (for
 * Padding a grid will do).
 */
#include "scenes/kit/Widget.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/AnimationHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/HapticHandler.h"
#include "game/services/SoundHandler.h"

namespace scenes {
namespace {

using engine::Layout;
using engine::Vec2;

// `low` and `high` are insets from the left and right edges, or the bottom and top. With 30, 10
// and a middle pivot, the size is the parent's less 40 and the pivot moves 10 towards the high
// end.
void StretchAlong(engine::Rect& rect, int axis, float low, float high) {
    rect.anchorMin[axis] = 0;
    rect.anchorMax[axis] = 1;
    rect.sizeDelta[axis] = -low - high;
    rect.anchoredPosition[axis] = glm::mix(low, -high, rect.pivot[axis]);
}

// `distance` goes inwards from the anchor's edge to the widget's; from the middle it goes right, or up.
void PinAlong(engine::Rect& rect, int axis, float anchor, float distance, float size) {
    rect.anchorMin[axis] = rect.anchorMax[axis] = anchor;
    rect.sizeDelta[axis] = size;
    // The offset is measured from anchor to pivot, so the part of the size between them counts
    // too. At anchor 1, a distance of 30 and a size of 70 with a middle pivot give -30 - 35 = -65.
    rect.anchoredPosition[axis] = (anchor == 1 ? -distance : distance) + size * (rect.pivot[axis] - anchor);
}

// A dimmer, or any other bare area that fills its parent: squashing it would show its edges.
bool IsBackdrop(engine::Object& object) {
    const engine::Rect& rect = engine::RectOf(object);
    const auto* image = object.Get<engine::Image>();
    // Only the anchors are compared, so a stretched area with insets counts as well.
    return rect.anchorMax - rect.anchorMin == Vec2(1) && (!image || (image->box.radius == 0 && !image->GetSprite()));
}

}  // namespace

Widget Widget::Fill(float left, float top, float right, float bottom) const {
    StretchAlong(Rect(), 1, bottom, top);
    return Sides(left, right);
}

Widget Widget::Top(float y, float height, float sides) const {
    PinAlong(Rect(), 1, 1, y, height);
    return Sides(sides, sides);
}

Widget Widget::Bottom(float y, float height, float sides) const {
    PinAlong(Rect(), 1, 0, y, height);
    return Sides(sides, sides);
}

Widget Widget::Middle(float height, float sides, float up) const {
    PinAlong(Rect(), 1, 0.5f, up, height);
    return Sides(sides, sides);
}

Widget Widget::Left(float x, float width, float ends) const {
    PinAlong(Rect(), 0, 0, x, width);
    StretchAlong(Rect(), 1, ends, ends);
    return *this;
}

Widget Widget::Right(float x, float width, float ends) const {
    PinAlong(Rect(), 0, 1, x, width);
    StretchAlong(Rect(), 1, ends, ends);
    return *this;
}

Widget Widget::Sides(float left, float right) const {
    StretchAlong(Rect(), 0, left, right);
    return *this;
}

Widget Widget::Pin(Vec2 anchor, Vec2 distance, Vec2 size) const {
    for (const int axis : {0, 1}) PinAlong(Rect(), axis, anchor[axis], distance[axis], size[axis]);
    return *this;
}

// Adds to the current position, so repeated calls add up.
Widget Widget::Shift(float right, float up) const {
    Rect().anchoredPosition += Vec2(right, up);
    return *this;
}

Widget Widget::Pivot(float x, float y) const {
    engine::Rect& rect = Rect();
    // Moves the position by as much as the pivot moves within the widget, which leaves its edges
    // where they were: 100 high, from pivot 0.5 to 1, goes up by 50. It holds for a stretched axis
    // too, where sizeDelta is minus the insets.
    rect.anchoredPosition += (Vec2(x, y) - rect.pivot) * rect.sizeDelta;
    rect.pivot = {x, y};
    return *this;
}

Widget Widget::Rotate(float degrees) const {
    Rect().rotation = degrees;
    return *this;
}

Widget Widget::Row(float spacing, Layout::Align align) const {
    Add<Layout>(Layout::Axis::Row, spacing).align = align;
    return *this;
}

Widget Widget::Column(float spacing, Layout::Align align) const {
    Add<Layout>(Layout::Axis::Column, spacing).align = align;
    return *this;
}

Widget Widget::Padding(float left, float top, float right, float bottom) const {
    if (auto* grid = _object->Get<engine::GridLayout>())
        grid->padding = {left, top, right, bottom};
    else
        _object->Get<Layout>()->padding = {left, top, right, bottom};
    return *this;
}

Widget Widget::FitContent() const {
    _object->Get<Layout>()->fitLength = true;
    return *this;
}

Widget Widget::ShareEqually() const {
    _object->Get<Layout>()->shareEqually = true;
    return *this;
}

Widget Widget::Flexible(float share) const {
    Rect().flexible = share;
    return *this;
}

Widget Widget::IgnoreLayout() const {
    Rect().ignoresLayout = true;
    return *this;
}

Widget Widget::Tint(engine::Color color) const {
    // Text comes first; a widget with neither text nor image is given an Image.
    if (auto* text = _object->Get<engine::Text>())
        text->SetColor(color);
    else
        Get<engine::Image>().SetColor(color);
    return *this;
}

Widget Widget::Radius(float radius) const {
    Get<engine::Image>().box.radius = radius;
    return *this;
}

Widget Widget::Border(float width, engine::Color color) const {
    engine::BoxStyle& box = Get<engine::Image>().box;
    box.border = width;
    box.borderColor = color;
    return *this;
}

Widget Widget::Gradient(engine::Color bottom) const {
    auto& image = Get<engine::Image>();
    // The shade is a ratio to the present colour, so Tint has to come before: a channel going from
    // 0.8 to 0.4 stores 0.5. The lower limit keeps a zero channel from dividing by zero.
    image.box.bottomShade = bottom / glm::max(image.GetColor(), 0.001f);
    return *this;
}

Widget Widget::Cover() const {
    Get<engine::Image>().fit = engine::Image::Fit::Cover;
    return *this;
}

Widget Widget::AlignLeft() const {
    Get<engine::Text>().style.align = engine::TextAlign::Left;
    return *this;
}

Widget Widget::AlignRight() const {
    Get<engine::Text>().style.align = engine::TextAlign::Right;
    return *this;
}

Widget Widget::AlignTop() const {
    Get<engine::Text>().style.verticalAlign = engine::VerticalAlign::Top;
    return *this;
}

Widget Widget::OneLine() const {
    Get<engine::Text>().style.wrap = false;
    return *this;
}

Widget Widget::Outline(float width, engine::Color color) const {
    auto& text = Get<engine::Text>();
    text.outline = width;
    text.outlineColor = color;
    return *this;
}

Widget Widget::FitWidth(float maxWidth) const {
    // FitHeight links the fitter to the text; its height fitting is then switched off again, as a
    // single line needs only the width.
    auto& fit = FitHeight().Get<engine::FitToText>();
    fit.maxWidth = maxWidth;
    fit.fitHeight = false;
    return OneLine();
}

Widget Widget::FitHeight() const {
    auto& fit = Get<engine::FitToText>();
    fit.text = Get<engine::Text>();
    fit.fitHeight = true;
    return *this;
}

Widget Widget::ClipChildren() const {
    Rect().clipsChildren = true;
    return *this;
}

Widget Widget::Hidden() const {
    _object->SetActive(false);
    return *this;
}

Widget Widget::WithClip(engine::ClipRef clip) const {
    Rect();
    Get<engine::CanvasGroup>();
    Get<engine::ClipPlayer>().AddClip(std::move(clip));
    return *this;
}

Widget Widget::Playing(engine::ClipRef clip) const {
    WithClip(std::move(clip)).Get<engine::ClipPlayer>().playOnActivation = true;
    return *this;
}

// The entrance plays on any activation, or a widget that had faded out would come back unseen.
Widget Widget::ShowsWith(engine::ClipRef in, engine::ClipRef out, engine::ClipRef idle) const {
    using enum engine::EVENT_ANIMATION;
    // Replaces the whole set of clips. `in` is copied here because Playing still needs it below.
    Get<engine::AnimationHandler>().m_animationData = {
        {FADEIN, in}, {FADEOUT, std::move(out)}, {IDLE, std::move(idle)}};
    return Playing(std::move(in));
}

Widget Widget::Blocking(bool blocks) const {
    Rect().blocksPointer = blocks;
    return *this;
}

Widget Widget::Clickable(std::string sound) const {
    engine::Rect& rect = Rect();
    // Only with equal anchors is sizeDelta the real size; stretched, it is minus the insets. The
    // shorter side decides: 60 x 80 gets a margin of 20 all round, so that it reaches 100. A later
    // change of size does not update this.
    if (rect.anchorMin == rect.anchorMax)
        rect.touchMargin = std::max((Theme::TouchTarget - std::min(rect.sizeDelta.x, rect.sizeDelta.y)) / 2, 0.0f);
    auto& button = Get<engine::Button>();
    if (IsBackdrop(*_object)) button.pressedScale = 1;
    Get<game::SoundHandler>().m_soundData[game::SOUND_PLAY::CLICKED] = {game::SoundData{std::move(sound)}};
    Get<game::HapticHandler>().m_hapticData[game::EVENT_PLAY::CLICKED] = engine::HapticType::Selection;
    return *this;
}

Widget Widget::AsBack() const {
    // A button that is there already is left alone, since Clickable would set its click sound back
    // to "tap".
    if (!_object->Get<engine::Button>()) Clickable();
    Get<engine::Button>().isBack = true;
    return *this;
}

}  // namespace scenes
