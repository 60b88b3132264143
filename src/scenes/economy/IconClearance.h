#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Rect;
}

namespace scenes {

// The side offers and buttons that lie over the room, where an icon of `layer` would be hidden or tapped by
// mistake: an icon that its object puts under one of them moves the least way up or aside that leaves it clear.
// They are asked for at the layer's first frame, once every part of the screen is built.
using Obstacles = std::function<std::vector<engine::Handle<engine::Rect>>()>;
void KeepIconsClearOf(engine::Object& layer, Obstacles obstacles);

}  // namespace scenes
