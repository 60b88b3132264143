/*
 * Leaves showing and hiding to the object's AnimationHandler, and falls back on SetActive()
 * without one; a null object takes that way too.
 */
#include "engine/ui/SceneObjectExtensions.h"

#include "engine/ui/AnimationHandler.h"

namespace engine::SceneObjectExtensions {

void Active(Object* object, bool active) {
    auto* handler = object ? object->Get<AnimationHandler>() : nullptr;
    if (!handler)
        SetActive(object, active);
    else if (active)
        handler->MoveOnscreen();
    else
        handler->MoveOffscreen();
}

}  // namespace engine::SceneObjectExtensions
