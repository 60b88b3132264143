#pragma once

#include <array>

#include "engine/graphics/Material.h"
#include "game/economy/ItemSet.h"

namespace game {

// The options of a task that changes a surface rather than a model. Slot 0 is the plain look.
struct MaterialSet {
    using Textures = std::array<engine::TextureRef, ItemSet::Slots>;

    bool isTexture = true;
    Textures mainTex;
    Textures dustTex;
    Textures lipsTex;
    Textures makeupTex;
    std::array<engine::MaterialRef, ItemSet::Slots> material;
    engine::MaterialRef defaultMaterial;
};

}  // namespace game
