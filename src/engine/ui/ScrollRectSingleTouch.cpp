/*
 * Filters drag events by pointer id before passing them to ScrollView. The first finger to begin a
 * drag owns the view until that drag ends or the view is deactivated.
 */
#include "engine/ui/ScrollRectSingleTouch.h"

namespace engine {

void ScrollRectSingleTouch::OnBeginDrag(const PointerEvent& event) {
    if (_pointerId != NoPointer) return;
    _pointerId = event.pointerId;
    ScrollView::OnBeginDrag(event);
}

void ScrollRectSingleTouch::OnDrag(const PointerEvent& event) {
    if (event.pointerId == _pointerId) ScrollView::OnDrag(event);
}

void ScrollRectSingleTouch::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId != _pointerId) return;
    _pointerId = NoPointer;
    ScrollView::OnEndDrag(event);
    // Comes last, when the base class has ended the drag, so an override sees a view that no
    // finger holds.
    Released();
}

// A hidden view does not hear its drag end.
void ScrollRectSingleTouch::Deactivated() {
    _pointerId = NoPointer;
    ScrollView::Deactivated();
}

}  // namespace engine
