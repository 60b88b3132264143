/*
 * Reads a model file once per run and puts copies of its nodes into scenes. LoadModel resets the
 * declared materials in the shared library, copies the top nodes under the parent, and points the
 * copied renderers at the library's materials. It then records handles to the copies, through
 * which LoadedNode finds them by path and name.
 */
#include "engine/graphics/Model.h"

#include <map>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/reading/NodeReader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct ReadModels : std::map<std::string, Model, std::less<>> {};
struct LoadedNodes : std::map<std::string, std::vector<Handle<Object>>, std::less<>> {};

}  // namespace

MaterialRef Model::FindMaterial(std::string_view name) const {
    for (const MaterialRef& material : materials)
        if (material->name == name) return material;
    return nullptr;
}

const Model& ReadModel(std::string_view path) {
    auto& models = RunState<ReadModels>();
    auto found = models.find(path);
    // A map keeps its entries in place, so references handed out earlier stay valid when another
    // model is added.
    if (found == models.end()) found = models.emplace(path, ReadModelFile(path)).first;
    return found->second;
}

void LoadModel(std::string_view path, Object& parent) {
    const Model& model = ReadModel(path);
    for (const MaterialRef& material : model.materials) ResetMaterial(*material);
    std::vector<Handle<Object>> copies;
    for (const Object* node : model.top->Children()) {
        Object& copy = node->Copy(parent);
        copies.emplace_back(copy);
        // The copies arrive wearing the model's own materials; swapping in the library's by name
        // keeps later changes away from the read model.
        for (MeshRenderer* renderer : copy.GetAllBelow<MeshRenderer>())
            if (renderer->GetMaterial()) renderer->SetMaterial(FindMaterial(renderer->GetMaterial()->name));
    }
    RunState<LoadedNodes>()[std::string(path)] = std::move(copies);
}

Object* LoadedNode(std::string_view path, std::string_view topNode) {
    const auto& models = RunState<LoadedNodes>();
    const auto found = models.find(path);
    if (found == models.end()) return nullptr;
    for (const Handle<Object>& node : found->second)
        if (node && node->Name() == topNode) return node;
    return nullptr;
}

}  // namespace engine
