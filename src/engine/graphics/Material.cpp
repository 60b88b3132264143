/*
 * Looks up texture layers by property name and keeps one shared material per name in the run's
 * state. FindMaterial hands out the library's own object, not a copy. ResetMaterial therefore
 * assigns into an existing object, so that whoever holds it sees the values change.
 */
#include "engine/graphics/Material.h"

#include <algorithm>
#include <map>

#include "engine/scene/World.h"

namespace engine {
namespace {

struct MaterialLibrary : std::map<std::string, MaterialRef, std::less<>> {};

}  // namespace

void Material::SetTexture(std::string_view property, TextureRef texture) {
    const auto layer = std::ranges::find(layers, property, &Layer::property);
    // Replacing the texture in place keeps the layer's position in the stack.
    if (layer != layers.end())
        layer->texture = std::move(texture);
    else
        layers.push_back({std::string(property), std::move(texture)});
}

TextureRef Material::GetTexture(std::string_view property) const {
    const auto layer = std::ranges::find(layers, property, &Layer::property);
    return layer != layers.end() ? layer->texture : nullptr;
}

MaterialRef FindMaterial(std::string_view name) {
    const auto& library = RunState<MaterialLibrary>();
    const auto found = library.find(name);
    return found != library.end() ? found->second : nullptr;
}

void ResetMaterial(const Material& authored) {
    MaterialRef& shared = RunState<MaterialLibrary>()[authored.name];
    if (!shared) shared = std::make_shared<Material>();
    *shared = authored;
}

}  // namespace engine
