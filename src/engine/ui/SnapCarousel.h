#pragma once

#include <vector>

#include "engine/ui/ScrollRectSingleTouch.h"

namespace engine {

// Pages side by side, each in the middle of a slot as wide as the view. It comes to rest on one of them.
class SnapCarousel : public ScrollRectSingleTouch {
public:
    void PushPage(Object& page);  // moves it into the content, as the last page, and shows it
    int PageCount() const;
    int CurrentPage() const { return _page; }
    void MoveTo(int page);  // clamped; glides there and raises onRelease

    Event<int> onRelease;  // the page that it is heading for

private:
    void Released() override;
    void OnWheel(float notches) override { MoveTo(_page + (notches > 0 ? -1 : 1)); }
    void Coast(float seconds) override;

    int _page = 0;
};

}  // namespace engine
