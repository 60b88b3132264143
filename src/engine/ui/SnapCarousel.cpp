/*
 * Lays pages out in equal slots by their anchors and glides to one of them. Released() turns the
 * offset and speed into a page, MoveTo() stores it, and Coast() draws the offset towards it in
 * each frame without a drag, in place of the base class's inertia.
 */
#include "engine/ui/SnapCarousel.h"

namespace engine {

void SnapCarousel::PushPage(Object& page) {
    if (!content) return;
    page.SetParent(content->Owner());
    page.MoveToLast();
    page.SetActive(true);

    const auto count = static_cast<float>(PageCount());
    content->anchorMin.x = content->pivot.x = content->sizeDelta.x = 0;
    // Anchors from 0 to the count make the content that many times as wide as its parent.
    content->anchorMax.x = count;
    float slot = 0;
    for (Object* child : content->Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        Rect& rect = RectOf(*child);
        // A page with its anchors together sits at the middle of its slot, a stretched one spans
        // it: second of four, that is 0.375, or 0.25 to 0.5.
        const float half = rect.anchorMin.x == rect.anchorMax.x ? 0 : 0.5f;
        rect.anchorMin.x = (slot + 0.5f - half) / count;
        rect.anchorMax.x = (slot + 0.5f + half) / count;
        ++slot;
    }
}

int SnapCarousel::PageCount() const {
    return content ? static_cast<int>(std::ranges::count_if(content->Owner().Children(), &Object::ActiveSelf)) : 0;
}

void SnapCarousel::MoveTo(int page) {
    _page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    onRelease.Raise(_page);
}

// A flick carries it on to the next page, but never further.
void SnapCarousel::Released() {
    constexpr float FlickSeconds = 0.25f;
    const float width = std::max(ViewLength(), 1.0f);
    // Kept under half a page, so it can tip the rounding to a neighbour at most: 1.2 pages plus
    // 0.49 makes 1.69, which rounds to page 2.
    const float flick = std::clamp(Velocity() * FlickSeconds / width, -0.49f, 0.49f);
    MoveTo(TruncateToInt(std::round(Offset() / width + flick)));
}

void SnapCarousel::Coast(float seconds) {
    constexpr float Rate = 12;
    const float goal = static_cast<float>(_page) * ViewLength();
    // At 60 frames a second about 0.82 of the distance is left after each frame.
    const float away = (Offset() - goal) * std::exp(-Rate * seconds);
    SetOffset(std::abs(away) < 0.5f ? goal : goal + away);
}

}  // namespace engine
