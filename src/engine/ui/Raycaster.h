#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Asks what lies under a point, among the interface objects at or below its own (nested canvases included).
class Raycaster : public Component {
public:
    Object* Raycast(Vec2 pixels) const;  // the top one that takes the pointer there, or none
};

}  // namespace engine
