#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// One thing that the player did. Positions are screen pixels from the bottom left. A mouse is finger 0.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Text, Backspace, Submit, Back };
    Kind kind = Kind::Move;
    Vec2 position{0};
    int finger = 0;
    float wheel = 0;   // notches away from the player
    std::string text;  // typed characters
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int finger = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

// The input of the current frame.
class InputState {
public:
    void Push(InputEvent event) { _queued.push_back(std::move(event)); }  // for the next frame

    const std::vector<InputEvent>& Events() const { return _events; }
    const std::vector<Touch>& Touches() const { return _touches; }

    // The primary pointer: the mouse, or the first finger down.
    Vec2 PointerPosition() const { return _position; }
    bool PointerPressed() const { return _pressed; }    // went down in this frame
    bool PointerReleased() const { return _released; }  // came up in this frame
    bool PointerHeld() const { return _primaryFinger >= 0; }
    float Wheel() const { return _wheel; }

private:
    friend class World;
    void BeginFrame();
    void Apply(const InputEvent& event);
    void CancelTouches();

    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    Vec2 _position{0};
    int _primaryFinger = -1;
    float _wheel = 0;
    bool _pressed = false;
    bool _released = false;
};

}  // namespace engine
