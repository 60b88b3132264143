#pragma once

#include "engine/base/Math.h"

// What a component derives from, beside Component, to hear from the pointer. The top object under a finger takes the
// press, which goes up to the nearest object with a running handler; all of that object's handlers hear it.
// An object with a handler is hit within its Rect, with or without a picture.
namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};  // screen pixels
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last event
};

enum class ControlKind { Button, Card, Input, Slider, Scroll };

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}   // the finger left it, or something covered it
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}     // the press ended, in whatever way
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}  // after Up: released on it, without a drag

    virtual bool TakesPress(Vec2 /*pixels*/) const { return true; }  // false leaves the press to an ancestor
    // How it appears in a Look.
    virtual ControlKind Kind() const { return ControlKind::Button; }
    virtual bool IsInteractable() const { return true; }
};

// A finger that moves far enough starts a drag on the nearest handler at or above the pressed object.
// That ends the press, unless the same object has it or a Slider is dragged.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnWheel(float /*notches*/) {}

    virtual bool TakesDrag(Vec2 /*pressPixels*/) const { return true; }
};

}  // namespace engine
