#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

// The pointer's doings on this object, as events that a scene can wire.
class EventTrigger : public Component, public PressHandler {
public:
    Event<> onPointerDown;
    Event<> onPointerExit;
    Event<> onPointerUp;
    Event<> onPointerClick;
    ControlKind kind = ControlKind::Button;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { onPointerDown.Raise(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { onPointerExit.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onPointerUp.Raise(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { onPointerClick.Raise(); }
    ControlKind Kind() const override { return kind; }
};

}  // namespace engine
