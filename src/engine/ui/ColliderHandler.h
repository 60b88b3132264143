#pragma once

#include "engine/graphics/Collider.h"
#include "engine/ui/Raycaster.h"

// What lies under the pointer.
namespace engine::ColliderHandler {

bool IsButtonPressed(const Raycaster* raycaster);  // any interface element; true too without an event system
bool RaycastFromMouse(RaycastHit& hit, unsigned layerMask = ~0U);  // from the main camera, against the colliders
Box MakeRectOfCollider(const Collider& collider);                  // its bounds from above: x and z

}  // namespace engine::ColliderHandler
