#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine {

// A value between two ends, shown by a fill and a handle. It works while disabled too, but for the pointer.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float value);  // clamped; raises onValueChanged when it changes
    float NormalizedValue() const;

    float minValue = 0;
    float maxValue = 1;
    bool vertical = false;     // the least value is at the left, or at the bottom
    bool reversed = false;     // or else at the other end
    bool interactable = true;  // false for a progress bar, which leaves the pointer alone
    Handle<Rect> fill;         // stretched over its share of its parent
    Handle<Rect> handle;       // anchored at the value's place in its parent
    Handle<Rect> area;         // where it takes the pointer; its own Rect without one
    Event<float> onValueChanged;

private:
    void Created() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Grab(event.pressPosition); }
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }
    bool TakesPress(Vec2 pixels) const override;
    bool TakesDrag(Vec2 pressPixels) const override { return TakesPress(pressPixels); }
    ControlKind Kind() const override { return ControlKind::Slider; }
    void Grab(Vec2 pixels);
    void Follow(Vec2 pixels);
    void Show();

    float _value = 0;
    Vec2 _grabOffset{0};
};

}  // namespace engine
