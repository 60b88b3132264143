#pragma once

#include "engine/scene/Object.h"

namespace engine::SceneObjectExtensions {

// Shows or hides an object, through its AnimationHandler when it has one. A missing object is skipped.
void Active(Object* object, bool active);

}  // namespace engine::SceneObjectExtensions
