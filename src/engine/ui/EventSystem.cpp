/*
 * Turns input events into handler calls on interface objects, with one record for each finger that
 * is down. Step feeds the frame's events to Dispatch, which presses, moves or releases a finger,
 * or hands keys to the focused InputField. A press remembers the object that was hit and the one
 * that takes the press; enough movement then looks for a drag taker from the same hit. Release
 * closes both and settles whether it was a click. Each look at the interface builds a new HitMap,
 * so that changes made by earlier handlers count.
 */
#include "engine/ui/EventSystem.h"

#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

constexpr float DragDistance = 24;  // canvas units
// A resting finger is looked at again only this often, since each look walks the whole interface.
constexpr double RecheckSeconds = 0.1;

// By index, since a handler may add components to its object.
template <class Handler, class Argument>
void Tell(const Handle<Object>& object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            (handler->*method)(argument);
    }
}

Object* PressTakerAt(Vec2 pixels) {
    return PressTaker(HitMap().Target(pixels), pixels);
}

// A slider that is dragged by a part of itself is let go of only when the finger lifts.
bool KeepsPress(const Object* pressed, const Object& dragged) {
    return pressed == &dragged || dragged.Get<Slider>();
}

// Goes from the top area down and clicks the first running back button that a press could really
// reach. One that is covered by something else yields no point and is passed over.
void PressBack() {
    const HitMap map;
    for (auto area = map.Areas().rbegin(); area != map.Areas().rend(); ++area) {
        auto* button = area->object->Get<Button>();
        if (button && button->isBack && button->IsRunning() && map.PointToPress(*area)) return button->Click();
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Canvas::Running().empty() ? nullptr : &RunState<EventSystem>();
}

void EventSystem::Step() {
    // The exchange stores this frame's number and returns the one before, so further calls in the
    // same frame end here.
    if (std::exchange(_steppedFrame, Time().frame) == Time().frame) return;
    for (const InputEvent& input : World::Current().Input().Events()) Dispatch(input);
    for (Finger& finger : _fingers)
        if (Time().unscaled - finger.checkedAt >= RecheckSeconds) CheckExit(finger);
    // Comes after the events, so that a focus won or lost in this frame already counts.
    TheDevice().display.wantsKeyboard = Focus() != nullptr;
}

void EventSystem::SetFocus(InputField* field) {
    _focus = field;
}

InputField* EventSystem::Focus() const {
    // The cast holds because SetFocus is the only writer of the handle and takes nothing but an
    // InputField.
    return static_cast<InputField*>(_focus.Get());
}

void EventSystem::Dispatch(const InputEvent& input) {
    using enum InputEvent::Kind;
    switch (input.kind) {
        case Down: return Press(input);
        case Move:
        case Up:
            // An Up can carry a new position, so the finger moves there first. That last step may
            // still begin a drag, and then there is no click.
            if (Finger* finger = FindFinger(input.finger)) this->Move(*finger, input.position);
            if (input.kind == Up) Release(input.finger, true);
            return;
        case Cancel: return Release(input.finger, false);
        case Wheel:
            return Tell(DragTaker(HitMap().Target(input.position), input.position), &DragHandler::OnWheel, input.wheel);
        case Back: return PressBack();
        case Text:
        case Backspace:
        case Submit:
            if (InputField* field = Focus()) field->Type(input);
            return;
    }
}

void EventSystem::Press(const InputEvent& input) {
    // Ends an earlier press of the same finger without a click, which keeps the records to one per
    // pointer id.
    Release(input.finger, false);
    // Must come before OnPointerDown is told: an InputField under the finger takes the focus back
    // there.
    SetFocus(nullptr);
    Finger& finger = _fingers.emplace_back();
    finger.event = {input.finger, input.position, input.position};
    finger.hit = HitMap().Target(input.position);
    finger.pressed = PressTaker(finger.hit, input.position);
    finger.checkedAt = Time().unscaled;
    Tell(finger.pressed, &PressHandler::OnPointerDown, finger.event);
}

void EventSystem::Move(Finger& finger, Vec2 position) {
    if (position == finger.event.position) return;
    finger.event.delta = position - finger.event.position;
    finger.event.position = position;
    // Measured from where the press began, so slow movements add up. The threshold is in pixels:
    // at a canvas scale of 2 the finger must go beyond 48. If nobody takes the drag, later moves
    // ask again.
    if (!finger.dragged && glm::distance(position, finger.event.pressPosition) > DragDistance * Canvas::Scale())
        BeginDrag(finger);
    if (finger.dragged)
        Tell(finger.dragged, &DragHandler::OnDrag, finger.event);
    else
        CheckExit(finger);
}

// The taker is chosen only now, so that the press itself may have switched it on.
void EventSystem::BeginDrag(Finger& finger) {
    finger.dragged = DragTaker(finger.hit, finger.event.pressPosition);
    if (!finger.dragged) return;
    // When another object takes the drag, the pressed one gets its OnPointerUp now and is
    // forgotten, so it can get neither a click nor a second OnPointerUp.
    if (!KeepsPress(finger.pressed, *finger.dragged))
        Tell(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.event);
    Tell(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
}

// Tells the pressed object once that the finger has left it. Being over one of its descendants
// still counts as inside. `inside` does not become true again, yet a finger that comes back can
// still click, since Release looks only at where it lifts.
void EventSystem::CheckExit(Finger& finger) {
    finger.checkedAt = Time().unscaled;
    if (!finger.pressed || !finger.inside || finger.dragged) return;
    Object* under = HitMap().Target(finger.event.position);
    while (under && under != finger.pressed) under = under->Parent();
    finger.inside = under != nullptr;
    if (!finger.inside) Tell(finger.pressed, &PressHandler::OnPointerExit, finger.event);
}

void EventSystem::Release(int pointerId, bool mayClick) {
    const Finger* held = FindFinger(pointerId);
    if (!held) return;
    // A copy, since the erasure below makes `held` invalid. With the record gone before the
    // handlers run, they find this finger already released.
    const Finger finger = *held;
    std::erase_if(_fingers, [&](const Finger& one) { return one.event.pointerId == pointerId; });

    // Decided before OnPointerUp is told, so that nothing which that handler changes can affect
    // the click.
    const bool clicks =
        mayClick && finger.pressed && !finger.dragged && PressTakerAt(finger.event.position) == finger.pressed;
    Tell(finger.pressed, &PressHandler::OnPointerUp, finger.event);
    if (clicks) Tell(finger.pressed, &PressHandler::OnPointerClick, finger.event);
    Tell(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

EventSystem::Finger* EventSystem::FindFinger(int pointerId) {
    const auto found = std::ranges::find(_fingers, pointerId, [](const Finger& one) { return one.event.pointerId; });
    return found == _fingers.end() ? nullptr : &*found;
}

}  // namespace engine
