/*
 * Finds what the pointer's current position meets, through a Raycaster for the interface or by a
 * ray from the main camera against the colliders.
 */
#include "engine/ui/ColliderHandler.h"

#include "engine/device/System.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace engine::ColliderHandler {

bool IsButtonPressed(const Raycaster* raycaster) {
    if (!EventSystem::Current()) {
        TheDevice().system.Log("EventSystem not found");
        return true;
    }
    return raycaster && raycaster->Raycast(World::Current().Input().PointerPosition());
}

bool RaycastFromMouse(RaycastHit& hit, int layerMask) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const auto found = Raycast(camera->ScreenPointToRay(World::Current().Input().PointerPosition()), layerMask);
    // On a miss, or without a main camera, `hit` keeps its old contents, so the caller must look
    // at the result first.
    if (found) hit = *found;
    return found.has_value();
}

Box MakeRectOfCollider(const BoxCollider& collider) {
    const Bounds bounds = collider.WorldBounds();
    return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}};
}

}  // namespace engine::ColliderHandler
