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
// They are asked for at the layer's first frame, once every part of the screen is built. An icon that the tab gives a
// new place keeps that one.
using Obstacles = std::function<std::vector<engine::Handle<engine::Rect>>()>;
void KeepIconsClearOf(engine::Object& layer, Obstacles obstacles);
// How often the icons of `layer` have been placed: in the frames in which an icon came, went or got a new place, an
// obstacle's resting place changed or the screen did, and in no other.
int IconPlacings(const engine::Object& layer);

}  // namespace scenes
