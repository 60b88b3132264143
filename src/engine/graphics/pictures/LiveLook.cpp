/*
 * Reduces what a model's live nodes wear to a hash and keeps one sprite for each pair of picture
 * sprite and hash, so an unchanged look gives back the same pointer. The look comes from the
 * loaded nodes, failing them from a kept outfit, failing that from the saved look. MixLook, which
 * hashes, and CopyLook, which dresses a stage, both pass through Wearer, so that the cached sprite
 * and the painted model follow the same object. The tables behind this live in RunState and are
 * filled by LendLook, KeepOutfit and SetSavedLook.
 */
#include "engine/graphics/pictures/LiveLook.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The source sprite is part of the key, so two pictures whose looks hash alike still get separate
// sprites.
struct SpritesByLook : std::map<std::pair<SpriteRef, size_t>, SpriteRef> {};
struct BasesOfLooks : std::map<const Sprite*, SpriteRef> {};  // each look's sprite, and the sprite that it dresses

struct KnownLook {
    SavedLook look;
    size_t key = 0;
};
struct SavedLooks : std::map<std::string, KnownLook, std::less<>> {};
struct StandIns : std::vector<std::pair<Handle<const Object>, Handle<const Object>>> {};
struct KeptOutfit {
    std::unique_ptr<Object> holder;  // outside every scene, so that nothing in the game changes it
    const Object* figure = nullptr;
};
struct KeptOutfits : std::map<std::pair<std::string, std::string>, KeptOutfit, std::less<>> {};

// Multiplying before adding makes the order count: mixing a and then b gives another hash than b
// and then a.
void Mix(size_t& hash, std::string_view text) {
    hash = hash * 31 + std::hash<std::string_view>()(text);
}

void Mix(size_t& hash, int number) {
    hash = hash * 31 + std::hash<int>()(number);
}

// Starts from 1 or 2, so a finished and an unfinished look with nothing chosen still have
// different keys.
size_t KeyOf(const SavedLook& look) {
    size_t key = look.finished ? 1 : 2;
    for (const auto& [node, option] : look.chosen.choices) {
        Mix(key, node);
        Mix(key, option);
    }
    for (const auto& [node, material] : look.chosen.materials) {
        Mix(key, node);
        Mix(key, material);
    }
    for (const auto& texture : look.chosen.textures) {
        Mix(key, texture.node);
        Mix(key, texture.name);
        Mix(key, texture.value);
    }
    // Zero means "no look found" in WithCurrentLook, so a hash that wraps round to 0 becomes 1.
    return std::max<size_t>(key, 1);
}

// The nodes whose look the picture's option sets, whatever they wear in the scene.
bool OptionSets(const Picture::Wear& option, std::string_view name) {
    // Compares the last part of a path: "Body/Hair" matches a node named Hair. Without a slash,
    // rfind gives npos, and npos + 1 is 0, so the whole text is compared.
    const auto named = [name](std::string_view path) { return path.substr(path.rfind('/') + 1) == name; };
    return std::ranges::any_of(option.choices, [&](const auto& choice) { return named(choice.first); }) ||
           std::ranges::any_of(option.materials, [&](const auto& material) { return named(material.first); }) ||
           std::ranges::any_of(option.textures, [&](const auto& texture) { return named(texture.node); });
}

const Object* OutfitOf(const Picture& picture) {
    if (picture.outfit.empty() || picture.live.empty()) return nullptr;
    const auto& outfits = RunState<KeptOutfits>();
    const auto found = outfits.find(std::pair(picture.customer, picture.outfit));
    return found == outfits.end() ? nullptr : found->second.figure;
}

// What the picture takes the look of a node of the loaded scene from.
const Object& Wearer(const Object& node, const Picture& picture) {
    if (const Object* outfit = OutfitOf(picture); outfit && outfit->Name() == node.Name()) return *outfit;
    for (const auto& [original, standIn] : RunState<StandIns>())
        if (original == &node && standIn) return *standIn;
    return node;
}

// What a picture is of, which it shows whether or not the scene has it on stage at the moment.
bool IsSubject(const Picture& picture, const Object& node) {
    return std::ranges::any_of(picture.only,
                               [&](std::string_view path) { return path.substr(path.rfind('/') + 1) == node.Name(); });
}

void MixLook(size_t& hash, const Object& loaded, const Picture& picture) {
    // Leaves out the whole subtree, not just this node. The option covers it in the picture
    // anyway, so a change there in the scene must not ask for a new sprite.
    if (OptionSets(picture.option, loaded.Name())) return;
    const Object& node = Wearer(loaded, picture);
    Mix(hash, node.Name());
    if (const auto* renderer = node.Get<MeshRenderer>(); renderer && renderer->GetMaterial()) {
        Mix(hash, renderer->GetMaterial()->name);
        for (const Material::Layer& layer : renderer->GetMaterial()->layers)
            if (layer.texture) Mix(hash, layer.texture->Text());
    }
    // A hidden child adds nothing, so hiding or showing one changes the hash. The picture's
    // subject is hashed even while hidden, because the stage shows it regardless.
    for (const Object* child : node.Children())
        if (child->ActiveSelf() || IsSubject(picture, *child)) MixLook(hash, *child, picture);
}

void CopyLook(const Object& loaded, Object& to, const Picture& picture) {
    const Object& from = Wearer(loaded, picture);
    const auto* worn = from.Get<MeshRenderer>();
    if (auto* renderer = to.Get<MeshRenderer>(); renderer && worn) {
        renderer->SetMaterial(worn->GetMaterial());
        renderer->SetBlendWeight(0, worn->BlendWeight(0));
    }
    for (Object* child : to.Children()) {
        // Children are paired by name. One that the scene's object lacks keeps the state and
        // surfaces that the model gave it.
        const Object* original = from.Child(child->Name());
        if (!original) continue;
        child->SetActive(original->ActiveSelf());
        CopyLook(*original, *child, picture);
    }
}

const KnownLook* KnownLookOf(const Picture& picture) {
    if (picture.live.empty() || picture.customer.empty()) return nullptr;
    const auto& looks = RunState<SavedLooks>();
    const auto found = looks.find(picture.customer);
    return found == looks.end() ? nullptr : &found->second;
}

}  // namespace

SpriteRef WithCurrentLook(const SpriteRef& sprite) {
    if (!sprite->picture) return sprite;
    const Picture& picture = *sprite->picture;
    size_t look = 0;
    for (const auto& name : picture.live)
        if (const Object* node = LoadedNode(picture.model, name)) MixLook(look, *node, picture);
    // Needed just when no live node is loaded; with one loaded, Wearer has already put the outfit
    // in place of the node of its name.
    if (const Object* outfit = look == 0 ? OutfitOf(picture) : nullptr) MixLook(look, *outfit, picture);
    if (const KnownLook* saved = look == 0 ? KnownLookOf(picture) : nullptr) look = saved->key;
    if (look == 0) return sprite;
    SpriteRef& known = RunState<SpritesByLook>()[{sprite, look}];
    if (!known) {
        // The copy has the same contents but an address of its own, by which this look is told
        // from the others of the same sprite.
        known = std::make_shared<Sprite>(*sprite);
        // The raw pointer can serve as a key because the entry in SpritesByLook owns the sprite
        // and keeps its address from being reused.
        RunState<BasesOfLooks>()[known.get()] = sprite;
    }
    return known;
}

bool IsCurrentLook(const SpriteRef& sprite) {
    const auto& bases = RunState<BasesOfLooks>();
    const auto base = bases.find(sprite.get());
    // A sprite that is not a copy made for a look has no base and counts as current. For the
    // others the look is worked out anew from the base and must lead to this very sprite.
    return base == bases.end() || WithCurrentLook(base->second) == sprite;
}

bool CopyCurrentLook(const Picture& picture, Object& top) {
    bool copied = false;
    for (const auto& name : picture.live) {
        const Object* loaded = LoadedNode(picture.model, name);
        if (loaded) CopyLook(*loaded, *top.Child(name), picture);
        copied = copied || loaded;
    }
    // An outfit is looked for once no live node was found, the same order as in WithCurrentLook,
    // so that the sprite's key and its painted look agree.
    const Object* outfit = copied ? nullptr : OutfitOf(picture);
    if (Object* wearer = outfit ? top.FindBelow(outfit->Name()) : nullptr) CopyLook(*outfit, *wearer, picture);
    return copied || outfit;
}

void LendLook(const Object& original, const Object& standIn) {
    auto& standIns = RunState<StandIns>();
    std::erase_if(standIns, [&](const auto& pair) { return !pair.first || !pair.second || pair.first == &original; });
    standIns.emplace_back(original, standIn);
}

void KeepOutfit(const std::string& customer, const std::string& outfit, const Object& figure) {
    KeptOutfit& kept = RunState<KeptOutfits>()[{customer, outfit}];
    // Replacing the holder destroys the copy kept earlier under these names, so the pointer into
    // it has to be set again straight after.
    kept.holder = Object::Detached(outfit);
    kept.figure = &figure.Copy(*kept.holder);
}

void SetSavedLook(const std::string& customer, SavedLook look) {
    const size_t key = KeyOf(look);
    KnownLook& known = RunState<SavedLooks>()[customer];
    // A new entry has key 0, which KeyOf does not return, so even an empty first look is stored.
    if (known.key != key) known = {std::move(look), key};
}

// The pointer leads into the table: a later SetSavedLook for that customer changes what it shows.
const SavedLook* SavedLookOf(const Picture& picture) {
    const KnownLook* known = KnownLookOf(picture);
    return known ? &known->look : nullptr;
}

}  // namespace engine
