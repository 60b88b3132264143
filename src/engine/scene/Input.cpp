/*
 * Collects input events and applies them once a frame, so that the state holds still between two
 * calls of BeginFrame. One finger at a time also acts as the primary pointer, beside the list of
 * all touches.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
    _pressed = _released = false;
    _wheel = 0;
    // An ended touch stays in the list for one frame, so that its end can be seen.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : _touches) touch.phase = Touch::Phase::Stationary;

    _events.clear();
    _events.swap(_queued);
    for (const InputEvent& event : _events) Apply(event);
}

void InputState::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    if (event.kind == Wheel) _wheel += event.wheel;
    if (event.kind != Down && event.kind != Move && event.kind != Up && event.kind != Cancel) return;

    // The first finger down leads until it lifts or is cancelled; others that are still down do
    // not take over.
    if (event.kind == Down && _primaryFinger < 0) {
        _primaryFinger = event.finger;
        _pressed = true;
    }
    const bool ends = event.kind == Up || event.kind == Cancel;
    if (event.finger == _primaryFinger) {
        _position = event.position;
        // A cancel ends the press without counting as a release.
        _released = _released || event.kind == Up;
        if (ends) _primaryFinger = -1;
    }

    auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.kind == Down) _touches.push_back({event.finger, event.position});
        return;
    }
    touch->position = event.position;
    // Only a stationary touch becomes moved, so one that begins and moves within a frame still
    // reads as begun.
    if (ends || event.kind == Down)
        touch->phase = ends ? Touch::Phase::Ended : Touch::Phase::Began;
    else if (touch->phase == Touch::Phase::Stationary)
        touch->phase = Touch::Phase::Moved;
}

// A finger that was down when the app left will never be seen coming up.
void InputState::CancelTouches() {
    _queued.clear();
    for (const Touch& touch : _touches) Push({InputEvent::Kind::Cancel, touch.position, touch.finger});
}

}  // namespace engine
