#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Object.h"

namespace engine {

// Makes the top nodes of a model file (docs/models.md) children of `parent`; with Scene::Top() they become roots.
// The materials that it declares enter the run's library as they are written. Throws AssetError.
void LoadModel(std::string_view path, Object& parent);                // "models/C1/scene.json"
Object* LoadedNode(std::string_view path, std::string_view topNode);  // of its last load; null once that is gone

// A model file as it was read, outside every scene. Its renderers wear its own `materials`, which never change.
struct Model {
    std::unique_ptr<Object> top;
    std::vector<MaterialRef> materials;

    MaterialRef FindMaterial(std::string_view name) const;
};
const Model& ReadModel(std::string_view path);  // once in a run

}  // namespace engine
