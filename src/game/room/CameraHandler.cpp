/*
 * Turns touch or mouse input into moves of the camera's object along z and changes of its field of
 * view. Each frame step reads just one of the two sources. BeginPan and EndPan mark the ends of a
 * pan, and PanTowards starts a short routine that glides to the new depth. While that routine
 * runs, further pan requests are put off, and the next one accepted makes up the distance.
 */
#include "game/room/CameraHandler.h"

#include "engine/device/System.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"

namespace game {

using engine::Touch;
using engine::Vec2;

namespace {

constexpr float MoveSeconds = 0.1f;

const engine::InputState& Fingers() {
    return engine::World::Current().Input();
}

}  // namespace

void CameraHandler::Created() {
    _cam = Owner().Get<engine::Camera>();
}

void CameraHandler::FrameStep() {
    if (!_cam) return;
    if (engine::TheDevice().system.Info().touchSupported)
        HandleTouches();
    else
        HandleMouse();
}

void CameraHandler::HandleTouches() {
    const auto& touches = Fingers().Touches();
    if (touches.size() == 2) {
        _panActive = false;
        const float pinch = glm::distance(touches[0].position, touches[1].position);
        // The first frame of a pinch only records the distance, as there is no earlier one to
        // compare it with.
        if (_zoomActive) Zoom(pinch - _lastPinch, ZoomSpeedTouch);
        _zoomActive = true;
        _lastPinch = pinch;
    } else if (touches.size() == 1) {
        _zoomActive = false;
        HandleFinger(touches[0]);
    } else {
        PanTowards(_panPosition);
        _zoomActive = _panActive = false;
    }
}

void CameraHandler::HandleFinger(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        _panFingerId = touch.finger;
        BeginPan(touch.position);
    } else if (touch.phase == Touch::Phase::Ended) {
        EndPan();
    } else if (touch.phase == Touch::Phase::Moved && touch.finger == _panFingerId) {
        PanTowards(touch.position);
    }
}

void CameraHandler::HandleMouse() {
    if (Fingers().PointerPressed())
        BeginPan(Fingers().PointerPosition());
    else if (Fingers().PointerReleased())
        EndPan();
    else
        PanTowards(Fingers().PointerHeld() ? Fingers().PointerPosition() : _panPosition);
    Zoom(Fingers().Wheel(), ZoomSpeedMouse);
}

void CameraHandler::BeginPan(Vec2 position) {
    _panActive = true;
    _lastPanPosition = position;
}

void CameraHandler::EndPan() {
    _panActive = false;
    _panPosition = Fingers().PointerPosition();
}

void CameraHandler::PanTowards(Vec2 point) {
    const Vec2 offset = _lastPanPosition - point;
    // Returning here leaves both positions untouched, so what the finger covers during a move goes
    // into the next offset, and a release waits in _panPosition until its last move can start.
    if ((!_panActive && _panPosition == Vec2(0)) || _ignoreMoving || offset == Vec2(0)) return;
    StartRoutine(Move(_cam->ScreenToViewport(InputReverse ? -offset : offset).y * PanSpeed));
    if (_panActive)
        _lastPanPosition = point;
    else
        _panPosition = Vec2(0);
}

engine::Routine CameraHandler::Move(float depth) {
    _ignoreMoving = true;
    const float from = Owner().position.z;
    // The target is clamped, not the step: from 25, a depth of 3 ends at 27.
    const float to = glm::clamp(from + depth, BoundsZ[0], BoundsZ[1]);
    for (float time = 0; time < MoveSeconds; time += engine::Time().delta) {
        Owner().position.z = glm::mix(from, to, time / MoveSeconds);
        co_await engine::NextFrame();
    }
    // The loop ends before the mix reaches 1: frames of 0.04 s give 0, 0.4 and 0.8, so the exact
    // target is set here.
    Owner().position.z = to;
    _ignoreMoving = false;
}

void CameraHandler::Zoom(float offset, float speed) {
    if (offset == 0) return;
    // A growing pinch narrows the view: an offset of 40 at a speed of 0.05 takes 50 to 48, while
    // 31 stops at 30.
    _cam->SetFieldOfView(glm::clamp(_cam->FieldOfView() - offset * speed, ZoomBounds[0], ZoomBounds[1]));
}

}  // namespace game
