#include "game/economy/HomeDatabase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/graphics/MeshRenderer.h"

namespace game {

void HomeDatabase::BindParts(ItemSet& item) {
    BindModels(item, "Options/", "Remove_02");
    item.camView = item.go->Child("CamView");
    item.animator = item.go->Get<engine::Animator>();
}

void HomeDatabase::SpawnDeco(ItemSet& item, int index) {
    if (const MaterialSet* set = MaterialsOf(item)) {
        const engine::MaterialRef& material = set->material.at(static_cast<size_t>(index));
        PutMaterial(item, material ? material : set->defaultMaterial);
    } else {
        ShowModel(item, index);
    }
}

// "Walls" dresses every renderer of its object, "Floor" only the first.
void HomeDatabase::PutMaterial(ItemSet& item, const engine::MaterialRef& material) {
    if (!material || !item.map.ends_with('s')) return EconomyDatabase::PutMaterial(item, material);
    for (auto* renderer : item.go->GetAllBelow<engine::MeshRenderer>()) renderer->SetMaterial(material);
}

void HomeDatabase::ShowSavedOption(ItemSet& item) {
    if (item.currentIndex > 0 || MaterialsOf(item))
        SpawnDeco(item, std::max(item.currentIndex, 0));
    else
        item.go->SetActive(false);
}

void HomeDatabase::ApplySaved(ItemSet& item) {
    if (!item.isRemove && !MaterialsOf(item)) item.go->SetActive(item.currentIndex > 0);
    EconomyDatabase::ApplySaved(item);
}

// An object that is animated away goes whole, whatever layers it has.
void HomeDatabase::ApplySavedRemoval(ItemSet& item) {
    if (item.remove[0] && !item.animator)
        PeelLayer(item, true);
    else
        item.go->SetActive(false);
}

void HomeDatabase::PlayRemoval(const ItemRef& item) {
    item->go->SetActive(true);
    if (!item->animator && !item->remove[0]) return FinishRemoval(item);
    engine::SetActive(item->camView, true);
    StartRemovalScene(item, [this, item] {
        if (item->animator)
            PlayAnimation(item);
        else
            PlayLayerTimeline(item);
    });
}

void HomeDatabase::PlayAnimation(const ItemRef& item) {
    item->animator->Play("Remove");
    After(item->animator->FirstClipLength(), [this, item] { FinishRemoval(item); });
}

void HomeDatabase::PlayLayerTimeline(const ItemRef& item) {
    const auto& [inner, outer] = item->remove;
    auto* timeline = (outer && outer->ActiveSelf() ? outer : inner)->Get<engine::Timeline>();
    if (!timeline) return After(0, [this, item] { FinishRemoval(item); });
    timeline->SetEnabled(true);
    BeforeEndOf(*timeline, [this, item, timeline] {
        timeline->SetEnabled(false);
        FinishRemoval(item);
    });
}

void HomeDatabase::FinishRemoval(const ItemRef& item) {
    engine::SetActive(item->camView, false);
    ApplySavedRemoval(*item);
    EndRemoval(item);
}

}  // namespace game
