/*
 * Turns anchors, pivot and offsets into frames, each a box around the pivot with the transform
 * from there to the screen. WorldFrame() climbs through ParentFrame() to ScreenFrame(), and the
 * corners, bounds and hit tests all derive from its result. Each query therefore walks the
 * ancestors again. Animation reaches the fields through FindChannel().
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Channels.h"

namespace engine {
namespace {

// A key may give the angle alone, or as the roll of three angles.
Channel AngleChannel(float& field) {
    // The angle is read out in z. A write takes z unless it is 0, and x then, so (0, 0, 90) and
    // (90, 0, 0) both set 90.
    return {[&field] { return Vec4(0, 0, field, 0); },
            [&field](Vec4 value) { field = value.z != 0 ? value.z : value.x; }};
}

Vec2 ParentSize(const Rect& rect) {
    const Rect* parent = rect.ParentRect();
    return parent ? parent->Size() : Canvas::Size();
}

}  // namespace

Rect* Rect::ParentRect() const {
    const Object* parent = Owner().Parent();
    return parent ? parent->GetAbove<Rect>() : nullptr;
}

Vec2 Rect::Size() const {
    if (anchorMin == anchorMax) return glm::max(sizeDelta, 0.0f);
    return glm::max(ParentSize(*this) * (anchorMax - anchorMin) + sizeDelta, 0.0f);
}

void Rect::SetSize(Vec2 size) {
    // The inverse of Size(): with anchors at 0 and 1 in a parent 400 wide, a width of 300 is
    // stored as -100.
    sizeDelta = anchorMin == anchorMax ? size : size - ParentSize(*this) * (anchorMax - anchorMin);
}

void Rect::SetWorldPosition(Vec2 pixels) {
    const Frame parent = ParentFrame();
    // Both points are brought into the parent's space and the pivot shifts by their difference, so
    // anchors and `move` keep their values and are still accounted for.
    anchoredPosition += parent.toWorld.Inverse(pixels) - parent.toWorld.Inverse(FrameWithin(parent).toWorld.origin);
}

float Rect::WorldRotation() const {
    const Rect* parent = ParentRect();
    return rotation + turn + (parent ? parent->WorldRotation() : 0);
}

std::array<Vec2, 4> Rect::WorldCorners() const {
    const auto [box, toWorld] = WorldFrame();
    return {toWorld(box.min), toWorld({box.min.x, box.max.y}), toWorld(box.max), toWorld({box.max.x, box.min.y})};
}

Box Rect::WorldBox() const {
    const Frame frame = WorldFrame();
    return frame.toWorld.Bounds(frame.box);
}

bool Rect::ContainsScreenPoint(Vec2 pixels) const {
    const Frame frame = WorldFrame();
    return frame.box.Contains(frame.toWorld.Inverse(pixels));
}

Rect::Frame Rect::ScreenFrame() {
    const float pixels = Canvas::Scale();
    const Vec2 half = Canvas::Size() * 0.5f;
    // Units are counted from the middle of the screen, so the origin lies half a canvas in,
    // converted to pixels.
    return {{-half, half}, {{pixels, 0}, {0, pixels}, half * pixels}};
}

Rect::Frame Rect::FrameWithin(const Frame& parent) const {
    const Vec2 room = parent.box.Size();
    // The same sum as in Size(), but from the parent frame at hand, which saves another walk up
    // the ancestors.
    const Vec2 size = glm::max(room * (anchorMax - anchorMin) + sizeDelta, 0.0f);
    const Vec2 factor = scale * stretch;
    Affine local{{factor.x, 0}, {0, factor.y}};
    if (const float angle = glm::radians(rotation + turn); angle != 0) {
        // Each axis is a turned unit vector times its own factor, so the scale applies before the
        // rotation.
        local.x = Vec2(std::cos(angle), std::sin(angle)) * factor.x;
        local.y = Vec2(-std::sin(angle), std::cos(angle)) * factor.y;
    }
    // The anchors are blended by the pivot: 0.2 and 0.6 with a pivot of 0.5 give 0.4 of the room.
    // The offsets are added in the parent's units, untouched by this object's own scale and
    // rotation.
    local.origin = parent.box.min + room * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition + move;
    // The pivot is the origin of the box: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {{-pivot * size, (1.0f - pivot) * size}, parent.toWorld * local};
}

Rect::Frame Rect::ParentFrame() const {
    const Rect* parent = ParentRect();
    return parent ? parent->WorldFrame() : ScreenFrame();
}

Channel Rect::FindChannel(std::string_view property) {
    if (property == "position") return ChannelOf(anchoredPosition);
    if (property == "size") return ChannelOf(sizeDelta);
    if (property == "rotation") return AngleChannel(rotation);
    if (property == "scale") return ChannelOf(scale);
    if (property == "move") return ChannelOf(move);
    if (property == "turn") return AngleChannel(turn);
    if (property == "stretch") return ChannelOf(stretch);
    return {};
}

Rect& RectOf(Object& object) {
    Rect* rect = object.Get<Rect>();
    return rect ? *rect : object.Add<Rect>();
}

}  // namespace engine
