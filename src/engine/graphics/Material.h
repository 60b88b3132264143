#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"

namespace engine {

// A stack of named textures over a colour. It is shared: a change shows on every renderer that wears it.
struct Material {
    struct Layer {
        std::string property;  // "_Lips"
        TextureRef texture;
    };

    void SetTexture(std::string_view property, TextureRef texture);  // null clears it; a new property goes on top
    TextureRef GetTexture(std::string_view property) const;

    std::string name;
    Color color{0};
    std::vector<Layer> layers;  // from the bottom up
    Vec2 tile{0};               // metres after which the layers repeat, or
    std::optional<Box> front;   // the part of the node's x-y plane that they cover, seen from the front
};
using MaterialRef = std::shared_ptr<Material>;

// The run's material of this name, once a model that declares it has been loaded; else null.
MaterialRef FindMaterial(std::string_view name);
void ResetMaterial(const Material& authored);  // adds it to the run's library, or puts that one back as it was written

}  // namespace engine
