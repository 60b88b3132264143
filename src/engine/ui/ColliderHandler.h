#pragma once

#include "engine/graphics/BoxCollider.h"
#include "engine/ui/Raycaster.h"

// What lies under the pointer.
namespace engine::ColliderHandler {

bool IsButtonPressed(const Raycaster* raycaster);            // any interface element; true too without an event system
bool RaycastFromMouse(RaycastHit& hit, int layerMask = ~0);  // from the main camera, against the colliders
Box MakeRectOfCollider(const BoxCollider& collider);         // its bounds from above: x and z

}  // namespace engine::ColliderHandler
