/*
 * Ties the task rows to objects in the scene and gives those objects their saved look. Init builds
 * one ItemSet per map name and keeps it in _roomItem, where ItemOf finds it for the other methods.
 * Options are shown by switching models, removals by taking layers off or changing textures from
 * economyMaterial. Init also notes the original material of removal items, and Destroyed puts it
 * back. Custom hooks are told when an option is selected or a texture is applied.
 */
#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/content/Dataset.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/economy/EconomyDatabase.h"

namespace game {

using engine::Contains;
using engine::MeshRenderer;

namespace {

constexpr std::string_view NoTaskRoots[] = {"Menus", "RoomCamera", "Archive", "ActionCare", "Reveal"};

// A task's camera view and its timeline are named after its map too, and so may be an icon or a part of the interface.
engine::Object* FindTaskObject(std::string_view name) {
    // The first match in scene and root order wins, and a root is compared before what lies below
    // it. An excluded root is skipped with its whole subtree.
    for (const auto& scene : engine::World::Current().Scenes().All()) {
        for (engine::Object* root : scene->Roots()) {
            if (std::ranges::find(NoTaskRoots, root->Name()) != std::end(NoTaskRoots)) continue;
            if (engine::Object* found = root->Name() == name ? root : root->FindBelow(name)) return found;
        }
    }
    return nullptr;
}

MeshRenderer* FirstRenderer(const ItemSet& item) {
    return item.go ? item.go->GetBelow<MeshRenderer>() : nullptr;
}

// "Face._Skin_Null" clears "_Skin".
std::string_view ClearedProperty(std::string_view map) {
    // A name without a dot is used whole, because find then gives npos and adding 1 wraps to 0.
    // Dropping the last character keeps a trailing underscore from being the one that rfind meets,
    // so "_Skin_Null_" also gives "_Skin".
    std::string_view property = map.substr(map.find('.') + 1);
    property.remove_suffix(1);
    return property.substr(0, property.rfind('_'));
}

void ApplyRemovalTexture(MeshRenderer& renderer, const MaterialSet& set, std::string_view map, bool removing) {
    // During a removal, textures go only to a renderer whose object is called "Remove"; outside
    // one, to whichever is passed in. Clearing a property further down ignores this test. The
    // branches run in order, so a map that names two properties is handled by the first.
    const bool applies = !removing || renderer.Owner().Name() == "Remove";
    if (Contains(map, "_MainTexture")) {
        if (applies) renderer.SetTexture("_MainTexture", set.mainTex[0]);
    } else if (Contains(map, "_DustTexture")) {
        if (applies) renderer.SetTexture("_DustTexture", removing ? set.mainTex[0] : set.dustTex[0]);
    } else if (Contains(map, "_Makeup")) {
        if (applies) renderer.SetTexture("_Makeup", set.makeupTex[0]);
    } else if (Contains(map, "_Null")) {
        renderer.SetTexture(ClearedProperty(map), nullptr);
    }
}

}  // namespace

void EconomyDatabase::Init() {
    // Entries whose object is gone would otherwise pile up in the list with each room.
    std::erase_if(_peeled, [](const auto& entry) { return !entry.first; });
    GameState& state = Hub().GameState();
    for (const Row& task : *_database) {
        const InfoDatabase& info = task->GetInfoDatabase();
        // A map that is already bound is skipped, so calling Init again adds no duplicates, and
        // the first of several rows with the same map is the one kept.
        if (ItemOf(info.Map())) continue;
        const ItemRef item = Bind(info);
        // In the Home room an item without an object is left out. Other rooms keep it with an
        // empty go, which is why later methods test go before using it.
        if (!item->go && _room == Room::Home) continue;
        _roomItem.push_back(item);
        if (!item->isRemove) continue;
        // The game was closed while its scene played.
        if (item->currentIndex > 0) state.UpdateTaskComplete(_customer, item->id, true);
        const MeshRenderer* renderer = FirstRenderer(*item);
        // The material must be taken before ApplySavedLook below, which may change what the
        // renderer shows.
        if (MaterialSet* set = MaterialsOf(*item); set && renderer) set->defaultMaterial = renderer->GetMaterial();
    }
    ApplySavedLook();
}

ItemRef EconomyDatabase::Bind(const InfoDatabase& info) {
    auto item = std::make_shared<ItemSet>(ItemSet{info.ID(), info.Map(), info.Name()});
    item->isRemove = info.Type() == UpgradeType::Remove;
    // A saved index beyond the last slot is cut down to it. A negative one passes through and
    // keeps meaning that no option was saved.
    item->currentIndex = std::min(Hub().GameState().GetDeco(_customer, info.ID()), ItemSet::Slots - 1);
    item->go = FindTaskObject(info.Map());
    // The full map name has priority; the shorter form is tried when no object carries it.
    if (!item->go) item->go = FindTaskObject(GetMapSplit(info.Map()));
    if (item->go) BindParts(*item);
    return item;
}

// Slot 2 looks for a child called "Model_02" under the folder. In the remove pair the inner layer
// comes first and the outer one second, the order UpdateRemoveItem unpacks.
void EconomyDatabase::BindModels(ItemSet& item, const std::string& folder, std::string_view outerLayer) {
    for (size_t slot = 0; slot < item.items.size(); ++slot)
        item.items[slot] = item.go->Child(folder + "Model_0" + std::to_string(slot));
    item.remove = {item.go->Child(folder + "Remove"), item.go->Child(folder + std::string(outerLayer))};
}

ItemRef EconomyDatabase::ItemOf(std::string_view map) const {
    const auto found = std::ranges::find(_roomItem, map, &ItemSet::map);
    return found == _roomItem.end() ? nullptr : *found;
}

void EconomyDatabase::Destroyed() {
    // Only the first renderer below each object is restored, the same one Init read.
    for (const ItemRef& item : _roomItem)
        if (const MaterialSet* set = MaterialsOf(*item); set && item->go) PutMaterial(*item, set->defaultMaterial);
}

void EconomyDatabase::ApplySavedLook() {
    // The item being chosen or removed is left alone, or its preview or scene would be
    // overwritten.
    for (const ItemRef& item : _roomItem)
        if (CanApply(*item) && item != _currentItem) ApplySaved(*item);
}

void EconomyDatabase::ApplySaved(ItemSet& item) {
    // Index 0 or below needs no work here, so the object keeps the look it has in the scene.
    if (item.currentIndex <= 0) return;
    if (item.isRemove)
        ApplySavedRemoval(item);
    else
        SpawnDeco(item, item.currentIndex);
}

// Applies the saved looks again without the CanApply and _currentItem tests of ApplySavedLook. For
// a removal this touches the texture and its hook, not the layers.
void EconomyDatabase::SyncTheCustomDatabase() {
    for (const ItemRef& item : _roomItem) {
        if (!item->go || item->currentIndex <= 0) continue;
        if (!item->isRemove)
            SpawnDeco(*item, item->currentIndex);
        else if (const MaterialSet* set = MaterialsOf(*item))
            UpdateTextureItem(*item, *set, true);
    }
}

// Switches one model on and the others off. If the chosen slot is empty, the existing models all
// go off and the result is false.
bool EconomyDatabase::ShowModel(ItemSet& item, int index) {
    const engine::Object* chosen = item.items.at(static_cast<size_t>(index));
    for (const auto& model : item.items) engine::SetActive(model, model == chosen);
    return chosen != nullptr;
}

std::string EconomyDatabase::MissingModel(const ItemSet& item, int index) {
    return item.go->Name() + " is missing index = " + std::to_string(index);
}

void EconomyDatabase::RunSelectedHook(const ItemSet& item, int index) const {
    if (const auto* hook = EconomyCustomDatabase::Find(_customer, item.map)) hook->SelectedEvent(index);
}

// Another task may have given the same object an option already.
void EconomyDatabase::ShowBaseModel(ItemSet& item) {
    if (std::ranges::none_of(item.items, [](const auto& model) { return model && model->ActiveSelf(); }))
        engine::SetActive(item.items[0], true);
}

// Takes one layer off, once for each pair of object and map. Two tasks on the same object can thus
// peel in turn: the first switches the outer layer off and shows the inner one, and the second,
// finding the outer already off, removes the inner and shows the base model.
void EconomyDatabase::UpdateRemoveItem(ItemSet& item, bool outerLayer) {
    const auto isThis = [&](const auto& entry) {
        return entry.first.Get() == item.go.Get() && entry.second == item.map;
    };
    if (std::ranges::any_of(_peeled, isThis)) return;
    // Noted before any layer changes, so applying the look again cannot peel the next layer too.
    _peeled.emplace_back(item.go, item.map);

    const auto& [inner, outer] = item.remove;
    if (outerLayer && outer && outer->ActiveSelf()) {
        outer->SetActive(false);
        engine::SetActive(inner, true);
    } else if (inner) {
        inner->SetActive(false);
        ShowBaseModel(item);
    }
}

void EconomyDatabase::PutMaterial(ItemSet& item, const engine::MaterialRef& material) {
    if (MeshRenderer* renderer = FirstRenderer(item); renderer && material) renderer->SetMaterial(material);
}

// Looks for customer and map joined by an underscore, then for the shorter map name, so several
// maps can share one set. The pointer leads into economyMaterial itself, so writing through it, as
// Init does, changes the stored set. Null means there is no entry.
MaterialSet* EconomyDatabase::GetMaterialSet(const std::string& customer, const std::string& key) {
    auto found = economyMaterial.find(customer + "_" + key);
    if (found == economyMaterial.end()) found = economyMaterial.find(customer + "_" + GetMapSplit(key));
    return found == economyMaterial.end() ? nullptr : &found->second;
}

MaterialSet* EconomyDatabase::MaterialsOf(const ItemSet& item) {
    return GetMaterialSet(_customer, item.map);
}

void EconomyDatabase::UpdateTextureItem(const std::string& name) {
    const ItemRef item = ItemOf(name);
    if (const MaterialSet* set = item ? MaterialsOf(*item) : nullptr) UpdateTextureItem(*item, *set, false);
}

void EconomyDatabase::UpdateTextureItem(ItemSet& item, const MaterialSet& set, bool removing) {
    if (MeshRenderer* renderer = FirstRenderer(item)) ApplyRemovalTexture(*renderer, set, item.map, removing);
    // The hook is called even when the item has no renderer to change.
    if (const auto* hook = EconomyCustomDatabase::Find(_customer, item.map)) hook->MaxUpgradeEvent();
}

void EconomyDatabase::UpdateTextureItemChange(MeshRenderer* renderer, const std::string& name, int index) {
    const ItemRef item = ItemOf(name);
    if (const MaterialSet* set = item ? MaterialsOf(*item) : nullptr)
        UpdateTextureItemChange(renderer, *set, name, index);
}

void EconomyDatabase::UpdateTextureItemChange(MeshRenderer* renderer, const MaterialSet& set, std::string_view name,
                                              int index) {
    // The index is checked here because it goes straight into the texture slots below.
    if (!renderer || index < 0 || index >= ItemSet::Slots) return;
    const auto slot = static_cast<size_t>(index);
    const std::pair<std::string_view, const MaterialSet::Textures&> layers[] = {{"_MainTexture", set.mainTex},
                                                                                {"_DustTexture", set.dustTex},
                                                                                {"_Makeup", set.makeupTex},
                                                                                {"_Lips", set.lipsTex}};
    // The first layer whose name occurs in the given name wins, and without a match the main
    // texture is used. "Face_Lips" with index 2 puts lipsTex[2] into "_Lips".
    const auto* layer = std::ranges::find_if(layers, [&](const auto& one) { return Contains(name, one.first); });
    if (layer == std::end(layers)) layer = layers;
    renderer->SetTexture(layer->first, layer->second[slot]);
}

}  // namespace game
