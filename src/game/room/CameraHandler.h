#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace game {

// Pans the camera on its object along its depth with one finger, and zooms it with a pinch or the wheel.
class CameraHandler : public engine::Component {
public:
    static constexpr float PanSpeed = 30;
    static constexpr float ZoomSpeedTouch = 0.05f;
    static constexpr float ZoomSpeedMouse = 0.5f;
    static constexpr bool InputReverse = true;
    static constexpr std::array<float, 2> BoundsZ{-10, 27};
    static constexpr std::array<float, 2> ZoomBounds{30, 55};

private:
    void Created() override;
    void Deactivated() override { _zoomActive = _panActive = _ignoreMoving = false; }
    void FrameStep() override;

    void HandleTouches();
    void HandleFinger(const engine::Touch& touch);
    void HandleMouse();
    void BeginPan(engine::Vec2 position);
    void EndPan();
    void PanTowards(engine::Vec2 point);
    engine::Routine Move(float depth);
    void Zoom(float offset, float speed);

    engine::Handle<engine::Camera> _cam;
    bool _panActive = false;
    engine::Vec2 _lastPanPosition{0};
    engine::Vec2 _panPosition{0};  // where the finger left, until that last move is made
    bool _ignoreMoving = false;
    int _panFingerId = 0;
    bool _zoomActive = false;
    float _lastPinch = 0;  // the distance between the two fingers
};

}  // namespace game
