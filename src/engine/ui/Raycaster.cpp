/*
 * Builds a new HitMap from its owner for each query, so the answer reflects the interface as it is
 * at the call.
 */
#include "engine/ui/Raycaster.h"

#include "engine/ui/HitMap.h"

namespace engine {

Object* Raycaster::Raycast(Vec2 pixels) const {
    const HitMap map(&Owner());
    const HitMap::Area* top = map.Top(pixels);
    return top ? top->object : nullptr;
}

}  // namespace engine
