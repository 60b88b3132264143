/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and the handle. The
 * pointer works through Follow(), which turns a point into a share of the track and passes it to
 * SetValue(), the same way in that other code uses. The offset that Grab() sets when a drag begins
 * holds until the next drag or press on the track.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::SetValue(float value) {
    // A NaN fails the comparison and ends as minValue, where std::clamp would let it through.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    const bool changed = value != _value;
    _value = value;
    // Runs even when the value is the same, since the limits may have changed, and before the
    // event, so listeners find the picture up to date.
    Show();
    if (changed) onValueChanged.Raise(value);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

void Slider::Show() {
    const int axis = vertical ? 1 : 0;
    const float place = reversed ? 1 - NormalizedValue() : NormalizedValue();
    if (fill) {
        // Reversed, the fill grows from the far end: a quarter full spans 0.75 to 1.
        fill->anchorMin[axis] = reversed ? place : 0;
        fill->anchorMax[axis] = reversed ? 1 : place;
    }
    if (handle) handle->anchorMin[axis] = handle->anchorMax[axis] = place;
}

bool Slider::TakesPress(Vec2 pixels) const {
    return interactable && (!area || area->ContainsScreenPoint(pixels));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // A press on the handle leaves the value alone, as it may begin a drag; elsewhere the value
    // jumps to the finger.
    if (!TakesPress(event.position) || (handle && handle->ContainsScreenPoint(event.position))) return;
    _grabOffset = Vec2(0);
    Follow(event.position);
}

// A handle that is taken off its centre does not jump under the finger.
void Slider::Grab(Vec2 pixels) {
    _grabOffset = Vec2(0);
    const Rect* track = handle ? handle->ParentRect() : nullptr;
    if (!track || !handle->ContainsScreenPoint(pixels)) return;
    const Rect::Frame frame = track->WorldFrame();
    // The handle's anchors meet at the value's place, so this is the finger's distance from that
    // place, in screen pixels.
    _grabOffset = pixels - frame.toWorld(frame.box.min + frame.box.Size() * handle->anchorMin);
}

void Slider::Follow(Vec2 pixels) {
    const Rect* part = handle ? handle : fill;
    const Rect* track = part ? part->ParentRect() : Owner().GetAbove<Rect>();
    if (!track) return;
    const int axis = vertical ? 1 : 0;
    const Rect::Frame frame = track->WorldFrame();
    const float along = (frame.toWorld.Inverse(pixels - _grabOffset) - frame.box.min)[axis];
    const float place = along / std::max(frame.box.Size()[axis], 1.0f);
    // The share leaves 0 to 1 when the finger passes the ends of the track; SetValue() clamps the
    // result.
    SetValue(glm::mix(minValue, maxValue, reversed ? 1 - place : place));
}

}  // namespace engine
