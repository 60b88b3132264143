#pragma once

#include <functional>

#include "engine/ui/Rect.h"

namespace engine {

// An active interface object, with all that it inherits from those above it.
struct Visit {
    Object* object = nullptr;
    const Rect* rect = nullptr;  // without one, it has its parent's frame
    Rect::Frame frame;
    Box clip;  // screen pixels
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    Box ShownBox() const { return Intersection(frame.toWorld.Bounds(frame.box), clip); }
};

enum class WalkPurpose {
    Drawing,   // pressed buttons are squashed, and what has faded out is passed over
    Touching,  // they keep their size, so that a press near an edge does not slip off
};

// Visits the objects of the running canvases from the bottom up. The visitor must leave the tree as it is.
void WalkInterface(WalkPurpose purpose, const std::function<void(const Visit&)>& visitor);

}  // namespace engine
