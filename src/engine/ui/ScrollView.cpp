/*
 * Moves the content along one axis, following the finger during a drag and coasting on the
 * velocity afterwards. Offset() hides the direction: it grows from 0 to Range() whether the
 * content moves up or left, and the rest of the code works with it. Drag events set the offset at
 * once, while AnimationStep() measures the speed during a drag and calls Coast() otherwise.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float Friction = 2.6f;  // these three are rates: shares of the whole in a second
constexpr float Spring = 14;
constexpr float VelocityTracking = 18;
constexpr float MaxSpeed = 6000;  // units a second
constexpr float RestSpeed = 8;
constexpr float WheelSpeed = 650;

// How far the content follows a pull beyond its end.
float Rubber(float pull, float view) {
    // Starts at 0.55 of the pull and stays short of the view's length: in a view of 550, a pull of
    // 1000 moves the content 550 / 2 = 275.
    return pull * 0.55f / (1 + std::abs(pull) * 0.55f / std::max(view, 1.0f));
}

}  // namespace

void ScrollView::Created() {
    RectOf(Owner()).clipsChildren = true;
    // The pivot goes to the starting edge, top (1) or left (0), so a change of `sizeDelta` leaves
    // that edge in place.
    if (content) content->pivot[vertical ? 1 : 0] = vertical ? 1 : 0;
}

float ScrollView::Offset() const {
    if (!content) return 0;
    // Horizontal content moves towards negative x as it scrolls on, hence the sign here, in
    // SetOffset() and in Along().
    return vertical ? content->anchoredPosition.y : -content->anchoredPosition.x;
}

void ScrollView::SetOffset(float offset) {
    if (content) content->anchoredPosition[vertical ? 1 : 0] = vertical ? offset : -offset;
}

float ScrollView::ViewLength() const {
    return RectOf(Owner()).Size()[vertical ? 1 : 0];
}

float ScrollView::Range() const {
    return content ? std::max(content->Size()[vertical ? 1 : 0] - ViewLength(), 0.0f) : 0;
}

float ScrollView::Along(Vec2 pixels) const {
    const Vec2 local = RectOf(Owner()).ToLocal(pixels);
    return vertical ? local.y : -local.x;
}

float ScrollView::NormalizedPosition() const {
    const float range = Range();
    return range > 0 ? Offset() / range : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // A finger on the view takes precedence, and a NaN or infinity must not get into the content's
    // position.
    if (_dragging || !std::isfinite(position)) return;
    _velocity = 0;
    SetOffset(position * Range());
}

void ScrollView::UpdateBounds() {
    // Arranging may change the content's size, on which Range() rests, so it has to come before
    // the clamp.
    if (auto* arranger = content ? content->Owner().Get<Arranger>() : nullptr) arranger->Arrange();
    if (!_dragging) SetOffset(std::clamp(Offset(), 0.0f, Range()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _lastOffset = Offset();
    // Measured from the press, not from where the drag was recognised, so the first OnDrag()
    // brings the content level with the finger.
    _grabbed = _lastOffset - Along(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    const float wanted = _grabbed + Along(event.position);
    const float within = std::clamp(wanted, 0.0f, Range());
    SetOffset(within + Rubber(wanted - within, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    // Only adds speed, which Coast() then spends: one notch of 650 against a friction of 2.6
    // carries the content about 250 units, unless it meets an end.
    if (CanScroll()) _velocity = std::clamp(_velocity - notches * WheelSpeed, -MaxSpeed, MaxSpeed);
}

void ScrollView::Deactivated() {
    _dragging = false;
    _velocity = 0;
}

void ScrollView::AnimationStep() {
    // A long frame counts as 0.05 seconds at most, so a stall does not make the content leap.
    const float seconds = std::min(Time().unscaledDelta, 0.05f);
    if (seconds <= 0) return;
    if (!_dragging) return Coast(seconds);
    const float speed = std::clamp((Offset() - _lastOffset) / seconds, -MaxSpeed, MaxSpeed);
    // Smoothed, so that one uneven frame does not decide the flick: at 60 frames a second the
    // velocity goes about 0.26 of the way to the measured speed.
    _velocity = glm::mix(_velocity, speed, 1 - std::exp(-VelocityTracking * seconds));
    _lastOffset = Offset();
}

void ScrollView::Coast(float seconds) {
    if (_velocity == 0 && Offset() == 0) return;
    const float offset = Offset() + _velocity * seconds;
    const float within = std::clamp(offset, 0.0f, Range());
    const float beyond = (offset - within) * std::exp(-Spring * seconds);
    // Past an end the velocity dies at a rate of 28 instead of 2.6, while the overshoot shrinks at
    // 14, so the content turns back soon.
    _velocity *= std::exp(-(beyond != 0 ? 2 * Spring : Friction) * seconds);
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;
    // The decay alone would never quite arrive, so the last half unit is skipped.
    SetOffset(std::abs(beyond) < 0.5f ? within : within + beyond);
}

}  // namespace engine
