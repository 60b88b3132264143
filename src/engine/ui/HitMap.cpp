/*
 * Keeps a snapshot of the areas that may take the pointer, from the bottom up, and answers
 * questions about points in it. Target finds the topmost area that is hit, and PressTaker or
 * DragTaker climbs from there to the object whose handler accepts the point. PointToPress and
 * PointToDrag go the other way: they try points until that same route ends at the given area's
 * object. Frames and object pointers are those of the moment of the walk, so a map is of no use
 * once the interface has changed.
 */
#include "engine/ui/HitMap.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

template <class Handler>
bool HasHandler(const Object& object) {
    return FindHandler<Handler>(object, [](const Handler&) { return true; });
}
bool TakesPress(const Object& object, Vec2 pixels) {
    return FindHandler<PressHandler>(object, [&](const PressHandler& one) { return one.TakesPress(pixels); });
}
bool TakesDrag(const Object& object, Vec2 pixels) {
    return FindHandler<DragHandler>(object, [&](const DragHandler& one) { return one.TakesDrag(pixels); });
}

bool IsWithin(const Object* object, const Object* root) {
    while (object && object != root) object = object->Parent();
    return object == root;
}

// The clip and the box are tested first, the clip in screen pixels and the box in the area's own
// units. An area that is not solid is hit only where one of its handlers accepts the point;
// elsewhere the pointer falls through to what lies below.
bool Hits(const HitMap::Area& area, Vec2 pixels) {
    if (!area.clip.Contains(pixels)) return false;
    const Vec2 local = area.frame.toWorld.Inverse(pixels);
    if (area.surround) return !area.frame.box.Contains(local);
    if (!Grown(area.frame.box, area.rect ? area.rect->touchMargin : 0).Contains(local)) return false;
    return area.solid || TakesPress(*area.object, pixels) || TakesDrag(*area.object, pixels);
}

// Tries the middle of the box, and then a grid from the middle outwards.
template <class Reaches>
std::optional<Vec2> Probe(const Box& box, Reaches reaches) {
    // A box that vanishes when shrunk by 1 is too thin to be tried.
    if (IsEmpty(Grown(box, -1))) return std::nullopt;
    constexpr std::array Shares{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.06f, 0.94f};
    // For a box from (0, 0) to (100, 40) the first points are (50, 20), (35, 20) and (65, 20). If
    // none of the 49 will do, there is no answer.
    for (const float y : Shares)
        for (const float x : Shares)
            if (const Vec2 point = glm::round(box.min + box.Size() * Vec2(x, y)); reaches(point)) return point;
    return std::nullopt;
}

}  // namespace

HitMap::HitMap(const Object* root) {
    WalkInterface(WalkPurpose::Touching, [&](const Visit& visit) {
        if (!visit.blocksPointer || !visit.rect) return;
        const auto* image = visit.object->Get<Image>();
        const bool surround = image && image->IsRunning() && image->shape == Image::Shape::Surround;
        const bool solid = surround || visit.rect->blocksPointer;
        // Asks only whether there is a running handler; whether it accepts a certain point is left
        // to Hits.
        if (!solid && !HasHandler<PressHandler>(*visit.object) && !HasHandler<DragHandler>(*visit.object)) return;
        if (!root || IsWithin(visit.object, root)) _areas.push_back({visit, solid, surround});
    });
}

const HitMap::Area* HitMap::Top(Vec2 pixels) const {
    const auto top = std::find_if(_areas.rbegin(), _areas.rend(), [&](const Area& area) { return Hits(area, pixels); });
    return top == _areas.rend() ? nullptr : &*top;
}

Object* HitMap::Target(Vec2 pixels) const {
    const Area* top = Top(pixels);
    // Areas below the top one are not considered, even when the top one is not interactable.
    return top && top->interactable ? top->object : nullptr;
}

std::optional<Vec2> HitMap::PointToPress(const Area& area) const {
    if (!HasHandler<PressHandler>(*area.object)) return std::nullopt;
    const auto reaches = [&](Vec2 point) { return PressTaker(Target(point), point) == area.object; };
    const auto* slider = area.object->Get<Slider>();
    // A slider with an `area` is probed there instead of over its own Rect, and only within the
    // clip.
    const Box box = slider && slider->area ? Intersection(slider->area->WorldBox(), area.clip) : area.ShownBox();
    if (const auto point = Probe(box, reaches)) return point;
    // Under a spotlight only a small part of a large control may be open.
    for (const Area& other : _areas)
        if (other.surround)
            if (const auto point = Probe(Intersection(box, other.ShownBox()), reaches)) return point;
    return std::nullopt;
}

std::optional<Vec2> HitMap::PointToDrag(const Area& area) const {
    if (!HasHandler<DragHandler>(*area.object)) return std::nullopt;
    return Probe(area.ShownBox(), [&](Vec2 point) { return DragTaker(Target(point), point) == area.object; });
}

Object* PressTaker(Object* hit, Vec2 pixels) {
    while (hit && !TakesPress(*hit, pixels)) hit = hit->Parent();
    return hit;
}

Object* DragTaker(Object* hit, Vec2 pixels) {
    while (hit && !TakesDrag(*hit, pixels)) hit = hit->Parent();
    return hit;
}

}  // namespace engine
