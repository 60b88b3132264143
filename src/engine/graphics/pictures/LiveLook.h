#pragma once

#include "engine/graphics/Sprite.h"

// A picture with `live` nodes shows them as they are in the loaded scene, and its own fixed look while none is loaded.
namespace engine {

class Object;

// The same sprite for as long as that look stays the same, so that the renderer can keep its pixels.
SpriteRef WithCurrentLook(const SpriteRef& sprite);
// Gives the model's copy below `top` what is shown and worn in the loaded scene; false when there is none to follow.
bool CopyCurrentLook(const Picture& picture, Object& top);

}  // namespace engine
