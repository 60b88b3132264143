#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Image;

// One that is not interactable swallows a press; a disabled component leaves the press to an ancestor.
class Button : public Component, public PressHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    void Click();          // as by a finger
    float Squash() const;  // the scale at which it is drawn

    Event<> onClick;
    Event<> onFeedback;  // just before onClick: for its sound, which outlasts a change of onClick's listeners
    Handle<Image> face;  // takes `disabledColor` while the button is not interactable
    Color disabledColor{0.8f, 0.8f, 0.8f, 1};
    float pressedScale = 0.92f;
    bool isBack = false;  // the back key clicks the topmost of these that a finger could reach

private:
    void Deactivated() override { _down = false; }
    void OnPointerDown(const PointerEvent& /*event*/) override { SetDown(_interactable); }
    void OnPointerExit(const PointerEvent& /*event*/) override { SetDown(false); }
    void OnPointerUp(const PointerEvent& /*event*/) override { SetDown(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
    bool IsInteractable() const override { return _interactable; }
    void SetDown(bool down);

    bool _interactable = true;
    bool _down = false;
    double _changedAt = -1;
};

}  // namespace engine
