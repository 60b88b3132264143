#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine {

// Slides `content`, a child that starts at its left or top edge, along one axis: with inertia and elastic ends.
class ScrollView : public Component, public DragHandler {
public:
    float NormalizedPosition() const;  // 0 at the start (left, top), 1 at the end
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetNormalizedPosition(0); }
    void UpdateBounds();  // lays the content out now, and keeps the position within it
    bool CanScroll() const { return Range() > 0; }

    Handle<Rect> content;
    bool vertical = false;

protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void Deactivated() override;
    virtual void Coast(float seconds);  // a frame without a finger on it

    float Offset() const;  // units from the start
    void SetOffset(float offset);
    float ViewLength() const;
    float Velocity() const { return _velocity; }

private:
    void Created() override;
    void AnimationStep() override;
    float Range() const;
    float Along(Vec2 pixels) const;

    bool _dragging = false;
    float _grabbed = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace engine
