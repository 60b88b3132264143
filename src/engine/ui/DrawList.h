#pragma once

#include <variant>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/ui/Rect.h"

namespace engine {

class Image;
class Text;

struct ParticleSprite {
    SpriteRef sprite;
    Color color;
};

struct DrawItem {
    std::variant<const Image*, const Text*, ParticleSprite> what;
    Rect::Frame frame;
    Box clip;  // screen pixels
    float alpha = 1;
};

// Replaces the items by everything that the running canvases show, from the bottom up; good until the next frame.
// Particles on an interface object are drawn in that object's turn.
void CollectDrawList(std::vector<DrawItem>& items);

}  // namespace engine
