#include "engine/graphics/pictures/LiveLook.h"

#include <map>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/pictures/Picture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct SpritesByLook : std::map<std::pair<SpriteRef, size_t>, SpriteRef> {};

void Mix(size_t& hash, std::string_view text) {
    hash = hash * 31 + std::hash<std::string_view>()(text);
}

void MixLook(size_t& hash, const Object& node) {
    Mix(hash, node.Name());
    if (const auto* renderer = node.Get<MeshRenderer>(); renderer && renderer->GetMaterial()) {
        Mix(hash, renderer->GetMaterial()->name);
        for (const Material::Layer& layer : renderer->GetMaterial()->layers)
            if (layer.texture) Mix(hash, layer.texture->Text());
    }
    for (const Object* child : node.Children())
        if (child->ActiveSelf()) MixLook(hash, *child);
}

void CopyLook(const Object& from, Object& to) {
    const auto* worn = from.Get<MeshRenderer>();
    if (auto* renderer = to.Get<MeshRenderer>(); renderer && worn) {
        renderer->SetMaterial(worn->GetMaterial());
        renderer->SetBlendWeight(0, worn->BlendWeight(0));
    }
    for (Object* child : to.Children()) {
        const Object* original = from.Child(child->Name());
        if (!original) continue;
        child->SetActive(original->ActiveSelf());
        CopyLook(*original, *child);
    }
}

}  // namespace

SpriteRef WithCurrentLook(const SpriteRef& sprite) {
    if (!sprite->picture) return sprite;
    size_t look = 0;
    for (const auto& name : sprite->picture->live)
        if (const Object* node = LoadedNode(sprite->picture->model, name)) MixLook(look, *node);
    if (look == 0) return sprite;
    SpriteRef& known = RunState<SpritesByLook>()[{sprite, look}];
    if (!known) known = std::make_shared<Sprite>(*sprite);
    return known;
}

bool CopyCurrentLook(const Picture& picture, Object& top) {
    bool copied = false;
    for (const auto& name : picture.live) {
        const Object* loaded = LoadedNode(picture.model, name);
        if (loaded) CopyLook(*loaded, *top.Child(name));
        copied = copied || loaded;
    }
    return copied;
}

}  // namespace engine
