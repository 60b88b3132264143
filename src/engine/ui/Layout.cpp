/*
 * Places child Rects in a row or column, places them in a grid, or sizes a Rect to its text. An
 * Arranger applies itself after the frame unless a parent Layout has already done so in that
 * frame. A Layout works from the inside out: it arranges children of fixed length first, adds up
 * their sizes, fits its own Rect if asked, and only then shares out the room that is left.
 * Distances are counted from the left or the top, and the small helpers turn them into anchors and
 * positions.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Layouts run from the left and from the top, though y points up. These hide the difference; axis 0 is x.
float Before(const Insets& padding, int axis) {
    return axis == 0 ? padding.left : padding.top;
}
float After(const Insets& padding, int axis) {
    return axis == 0 ? padding.right : padding.bottom;
}
float Both(const Insets& padding, int axis) {
    return Before(padding, axis) + After(padding, axis);
}

// `share` is the place of both anchors, from the start.
void AnchorAt(Rect& rect, int axis, float share) {
    rect.anchorMin[axis] = rect.anchorMax[axis] = axis == 0 ? share : 1 - share;
}

// Puts its leading edge that far beyond the anchor.
void PlaceAt(Rect& rect, int axis, float distance) {
    const float size = rect.sizeDelta[axis];
    // For y with a height of 40, a pivot of 0.5 and a distance of 10 this gives -30, which puts
    // the top edge 10 below the anchor.
    rect.anchoredPosition[axis] = axis == 0 ? distance + size * rect.pivot.x : -distance - size * (1 - rect.pivot.y);
}

void SetLength(Rect& rect, int axis, float length) {
    // SetSize is given one length for both axes, so the other axis is saved here and put back
    // afterwards.
    const float other = rect.sizeDelta[1 - axis];
    rect.SetSize(Vec2(length));
    rect.sizeDelta[1 - axis] = other;
}

float ShareOf(Layout::Align align) {
    return static_cast<float>(align) / 2;
}

Rect* LaidOutRect(const Object& child) {
    Rect* rect = child.ActiveSelf() ? child.Get<Rect>() : nullptr;
    return rect && !rect->ignoresLayout ? rect : nullptr;
}

}  // namespace

void Arranger::Arrange() {
    if (Enabled()) Apply();
}

void Arranger::AfterFrame() {
    if (_arrangedFrame != Time().frame) Apply();  // else its parent has seen to it
}

void Layout::CollectItems() {
    // The pointers to Rects and arrangers are reused until the version of the children changes.
    if (_version == Owner().ChildrenVersion()) return;
    _version = Owner().ChildrenVersion();
    _items.clear();
    for (const Object* child : Owner().Children())
        if (Rect* rect = LaidOutRect(*child)) _items.push_back({rect, child->Get<Arranger>()});
}

void Layout::Apply() {
    CollectItems();
    const int along = axis == Axis::Row ? 0 : 1;
    const int across = 1 - along;
    // The maximum keeps the unsigned count from wrapping below zero when there are no items: three
    // items have two gaps, and none or one have no gap.
    float length = Both(padding, along) + spacing * static_cast<float>(std::max<size_t>(_items.size(), 1) - 1);
    float breadth = 0;
    for (const auto& [rect, arranger] : _items) {
        AnchorAt(*rect, along, 0);
        // Differing anchors make the child follow its parent's breadth. It is therefore left out
        // of `breadth`, which may itself decide the parent's size.
        const bool stretched = rect->anchorMin[across] != rect->anchorMax[across];
        if (stretched) rect->sizeDelta[across] = -Both(padding, across);
        // The child must have its final size before it is measured below. A flexible child gets
        // its length only in PlaceAlong, so it is left to its own AfterFrame.
        if (arranger && Share(*rect) == 0) {
            arranger->Arrange();
            arranger->_arrangedFrame = Time().frame;
        }
        PlaceAcross(*rect);
        if (!stretched) breadth = std::max(breadth, rect->sizeDelta[across]);
        if (Share(*rect) == 0) length += rect->sizeDelta[along];
    }
    // The own size is set before PlaceAlong, which may read it to find the spare room.
    if (fitAcross) SetLength(RectOf(Owner()), across, breadth + Both(padding, across));
    if (fitLength) SetLength(RectOf(Owner()), along, length);
    PlaceAlong(length);
}

void Layout::PlaceAcross(Rect& child) const {
    const int across = axis == Axis::Row ? 1 : 0;
    if (child.anchorMin[across] != child.anchorMax[across]) return PlaceAt(child, across, Before(padding, across));
    const float share = ShareOf(alignAcross);
    AnchorAt(child, across, share);
    // With paddings of 10 and 20, a child of 40 and a share of 0.5 the distance is 10 - 70 * 0.5 =
    // -25. In a parent of 100 the child then runs from 25 to 65, the middle of the room between 10
    // and 80.
    PlaceAt(child, across, Before(padding, across) - (Both(padding, across) + child.sizeDelta[across]) * share);
}

// `length` is what the padding, the gaps and the children that are not flexible take.
void Layout::PlaceAlong(float length) {
    const int along = axis == Axis::Row ? 0 : 1;
    float shares = 0;
    for (const Item& item : _items) shares += Share(*item.rect);
    const bool needsRoom = !fitLength && (shares > 0 || align != Align::Start);
    // Can be negative when the children do not fit; with a centred or end alignment they then
    // begin before the padding.
    const float spare = needsRoom ? RectOf(Owner()).Size()[along] - length : 0;

    float distance = Before(padding, along) + (shares > 0 ? 0 : spare * ShareOf(align));
    for (const Item& item : _items) {
        Rect& rect = *item.rect;
        // A spare 90 over shares of 1 and 2 gives 30 and 60. Without spare room flexible children
        // shrink to nothing, but not below.
        if (Share(rect) > 0) rect.sizeDelta[along] = std::max(spare, 0.0f) * Share(rect) / shares;
        PlaceAt(rect, along, distance);
        distance += rect.sizeDelta[along] + spacing;
    }
}

// Cells are anchored by their shares of the width, so only a change of the children needs a new pass.
void GridLayout::Apply() {
    // With fewer than one column it returns before the version is stored, so the pass is still due
    // once `columns` is valid. This also guards the divisions below.
    if (_version == Owner().ChildrenVersion() || columns < 1) return;
    _version = Owner().ChildrenVersion();
    const auto across = static_cast<float>(columns);
    // Spreads padding and gaps evenly over the cells. With a width of 200, two columns, paddings
    // of 10 and a spacing of 4 it is 16: each cell is 100 - 8 - 4 = 88 wide, and they start at 10
    // and 102.
    const float margins = Both(padding, 0) - spacing;
    int count = 0;
    // Without any cells the grid is as high as its two paddings.
    float bottom = padding.top;
    for (const Object* child : Owner().Children()) {
        Rect* rect = LaidOutRect(*child);
        if (!rect) continue;
        const auto column = static_cast<float>(count % columns);
        const int row = count++ / columns;
        const float top = padding.top + static_cast<float>(row) * (rowHeight + spacing);
        rect->anchorMin = {column / across, 1};
        rect->anchorMax = {(column + 1) / across, 1};
        rect->sizeDelta = {-margins / across - spacing, rowHeight};
        PlaceAt(*rect, 0, padding.left - margins * column / across);
        PlaceAt(*rect, 1, top);
        bottom = top + rowHeight;
    }
    SetLength(RectOf(Owner()), 1, bottom + padding.bottom);
}

void FitToText::Apply() {
    if (!text) return;
    Rect& rect = RectOf(Owner());
    // With a maximum of 300 and a padding of 20 the text is measured at 260, and the Rect then
    // takes the measured width plus 40. Without a maximum the Rect's own width is the limit and
    // stays as it is.
    const float width = maxWidth > 0 ? maxWidth : rect.Size().x;
    const Vec2 size = text->PreferredSize(width - 2 * padding.x) + 2.0f * padding;
    if (maxWidth > 0) SetLength(rect, 0, size.x);
    if (fitHeight) SetLength(rect, 1, size.y);
}

}  // namespace engine
