#pragma once

#include <optional>
#include <vector>

#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/Pointer.h"

namespace engine {

// The places where the interface takes the pointer, as they are when it is made.
class HitMap {
public:
    struct Area : Visit {
        bool solid = false;     // it takes a press whatever its handlers say
        bool surround = false;  // everywhere but in its Rect
    };

    explicit HitMap(const Object* root = nullptr);  // only at or below `root`, when one is given

    const std::vector<Area>& Areas() const { return _areas; }  // from the bottom up
    const Area* Top(Vec2 pixels) const;
    Object* Target(Vec2 pixels) const;  // the top object; none where a CanvasGroup swallows the press

    // A point at which a press, or the start of a drag, goes to the area's own handlers.
    std::optional<Vec2> PointToPress(const Area& area) const;
    std::optional<Vec2> PointToDrag(const Area& area) const;

private:
    std::vector<Area> _areas;
};

// The object at or above `hit` whose handlers take a press, or a drag that starts there.
Object* PressTaker(Object* hit, Vec2 pixels);
Object* DragTaker(Object* hit, Vec2 pixels);

// The first running handler of the object for which `test` holds.
template <class Handler, class Test>
Handler* FindHandler(const Object& object, Test test) {
    for (const auto& component : object.Components()) {
        auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component.get()) : nullptr;
        if (handler && test(*handler)) return handler;
    }
    return nullptr;
}

}  // namespace engine
