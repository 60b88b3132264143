#include "engine/graphics/Model.h"

#include <map>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/reading/NodeReader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct ReadModels : std::map<std::string, Model, std::less<>> {};

}  // namespace

MaterialRef Model::FindMaterial(std::string_view name) const {
    for (const MaterialRef& material : materials)
        if (material->name == name) return material;
    return nullptr;
}

const Model& ReadModel(std::string_view path) {
    auto& models = RunState<ReadModels>();
    auto found = models.find(path);
    if (found == models.end()) found = models.emplace(path, ReadModelFile(path)).first;
    return found->second;
}

void LoadModel(std::string_view path, Object& parent) {
    const Model& model = ReadModel(path);
    for (const MaterialRef& material : model.materials) ResetMaterial(*material);
    for (const Object* node : model.top->Children())
        for (MeshRenderer* renderer : node->Copy(parent).GetAllBelow<MeshRenderer>())
            if (renderer->GetMaterial()) renderer->SetMaterial(FindMaterial(renderer->GetMaterial()->name));
}

}  // namespace engine
