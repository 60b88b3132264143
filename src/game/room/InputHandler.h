#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace game {

// The touch layer over the room: a drag turns the customer, a tap earns a little money, the gyroscope turns the view.
class InputHandler : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    bool DragSupport() const { return m_dragSupport; }
    void SetDragSupport(bool value);  // off turns her back
    bool ClickSupport() const { return m_clickSupport; }
    void SetClickSupport(bool value) { m_clickSupport = value; }
    bool GyroSupport() const { return m_gyroSupport; }
    void SetGyroSupport(bool /*value*/) {}  // whatever a room asks for, the scene alone decides it

    float m_MoneyPerTapRatio = 0.01f;  // of the income per second
    float m_RotationSpeed = 0.1f;      // degrees for a pixel
    float m_RotationDamping = 10;      // 0 stops the spin on release
    engine::Event<> onClick;
    bool m_dragSupport = true;
    bool m_clickSupport = false;
    bool m_gyroSupport = false;

private:
    void FrameStep() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    void Turn();
    void TurnBack();
    void FollowGyroscope();

    engine::Handle<engine::Object> _player;
    engine::Quat _playerRotate = engine::NoRotation;  // at rest
    engine::Tween _turningBack;
    float _rotationVelocity = 0;  // degrees a step
    bool _dragged = false;
};

}  // namespace game
