#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace engine {

class InputField;

// Hands each frame's input to the interface, by the rules of Pointer.h. The running canvases step it.
class EventSystem {
public:
    static EventSystem* Current();  // none while no canvas is running

    void Step();  // does its work once a frame
    void SetFocus(InputField* field);
    InputField* Focus() const;

private:
    struct Finger {
        PointerEvent event;
        Handle<Object> hit;
        Handle<Object> pressed;
        Handle<Object> dragged;
        bool inside = true;
        double checkedAt = 0;
    };

    void Dispatch(const InputEvent& input);
    void Press(const InputEvent& input);
    void Move(Finger& finger, Vec2 position);
    void BeginDrag(Finger& finger);
    void CheckExit(Finger& finger);
    void Release(int pointerId, bool mayClick);
    Finger* FindFinger(int pointerId);

    std::vector<Finger> _fingers;
    Handle<Component> _focus;
    std::int64_t _steppedFrame = -1;
};

}  // namespace engine
