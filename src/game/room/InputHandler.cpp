/*
 * Turns drags into a rotation of "Player", taps into money, and the gyroscope's rate into a turn
 * of the camera's parent. Each drag event sets a velocity and applies it once. After the release
 * FrameStep goes on applying it while damping it, and at the same time a tween leads her back to
 * the rest rotation; its completion clears whatever velocity is left.
 */
#include "game/room/InputHandler.h"

#include <cmath>

#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float TurnBackSeconds = 0.3f;

}  // namespace

void InputHandler::SetDragSupport(bool value) {
    m_dragSupport = value;
    if (!value) TurnBack();
}

void InputHandler::OnBeginDrag(const engine::PointerEvent& /*event*/) {
    // Set even while dragging is unsupported, so that a click during a swipe does not count as a
    // tap.
    _dragged = true;
}

void InputHandler::OnDrag(const engine::PointerEvent& event) {
    if (!m_dragSupport) return;
    if (!_player) _player = engine::Find("Player");
    // A turn back that is still running would overwrite the rotation made by the finger.
    _turningBack.Kill();
    _rotationVelocity = event.delta.x * m_RotationSpeed;
    Turn();
}

void InputHandler::OnEndDrag(const engine::PointerEvent& /*event*/) {
    _dragged = false;
    TurnBack();
}

void InputHandler::OnPointerClick(const engine::PointerEvent& event) {
    if (!m_clickSupport || _dragged) return;
    onClick.Raise();
    // Rounded up, so that even a tiny income pays something: 250 a second gives 2.5 at the default
    // ratio, and 3 is added.
    Hub().GameState().AddMoney(std::ceil(Hub().RoomManager().TotalMoneyPerSecond() * m_MoneyPerTapRatio), true);
    const engine::Vec2 counter = engine::Canvas::ToLocal(Hub().MenuManager().GetMoneyAnchor()->WorldPosition());
    Hub().GamePoolingManager().AddMoneyPerTapEffect(event.position, counter,
                                                    [] { Hub().MenuManager().PlayMoneyCounter(); });
}

void InputHandler::FrameStep() {
    if (m_RotationDamping != 0 && m_dragSupport && !_dragged && _rotationVelocity != 0) {
        // Limited to what is left, so the velocity lands on zero instead of changing sign: with
        // 0.1 left, a frame of 0.02 s at a damping of 10 would take 0.2, but takes 0.1.
        const float slowing = std::min(engine::Time().delta * m_RotationDamping, std::abs(_rotationVelocity));
        _rotationVelocity -= std::copysign(slowing, _rotationVelocity);
        Turn();
    }
    if (m_gyroSupport) FollowGyroscope();
}

// Her front follows the finger.
void InputHandler::Turn() {
    if (_player) _player->rotation = _player->rotation * engine::Rotation({0, _rotationVelocity, 0});
}

// The spin ends with it, or she would be left standing askew.
void InputHandler::TurnBack() {
    // Until a drag has found her there is nothing to turn back.
    if (!_player) return;
    _turningBack.Kill();
    _turningBack = engine::Tween::Value(*_player, _player->rotation, _playerRotate, TurnBackSeconds,
                                        [player = _player.Get()](engine::Quat turn) { player->rotation = turn; })
                       .OnComplete([self = engine::Handle<InputHandler>(this)] {
                           if (self) self->_rotationVelocity = 0;
                       });
}

void InputHandler::FollowGyroscope() {
    const engine::Object* camera = Hub().GetCurrentVirtualCamera();
    if (engine::Object* rig = camera ? camera->Parent() : nullptr)
        rig->rotation = rig->rotation * engine::Rotation({0, -engine::TheDevice().system.GyroRateY(), 0});
}

}  // namespace game
