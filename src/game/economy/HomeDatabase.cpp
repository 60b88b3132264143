/*
 * Shows the room's chosen options and plays its removals. An option is a material or a model, and
 * the two differ when nothing is saved. A removal marks its task complete, moves the camera, runs
 * the removal scene and then plays either an animation or a timeline. Both ways meet in
 * FinishRemoval, which returns the camera and leaves the object as a saved removal would.
 */
#include "game/economy/HomeDatabase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/base/LoggingUtils.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace game {

void HomeDatabase::BindParts(ItemSet& item) {
    BindModels(item, "Options/", "Remove_02");
    item.camView = item.go->Child("CamView");
    item.animator = item.go->Get<engine::Animator>();
    item.playableDirector = engine::Find("ActionCare/" + item.map);
}

void HomeDatabase::SpawnDeco(ItemSet& item, int index) {
    if (const MaterialSet* set = MaterialsOf(item)) {
        // An index outside the five slots throws; an empty slot falls back to the default
        // material.
        const engine::MaterialRef& material = set->material.at(static_cast<size_t>(index));
        PutMaterial(item, material ? material : set->defaultMaterial);
    } else if (!ShowModel(item, index)) {
        engine::LoggingUtils::LOGW(MissingModel(item, index));
    }
}

// "Walls" dresses every renderer of its object, "Floor" only the first.
void HomeDatabase::PutMaterial(ItemSet& item, const engine::MaterialRef& material) {
    // The last letter of the map name decides, so renaming an object can change how many of its
    // renderers are dressed.
    if (!material || !item.map.ends_with('s')) return EconomyDatabase::PutMaterial(item, material);
    for (auto* renderer : item.go->GetAllBelow<engine::MeshRenderer>()) renderer->SetMaterial(material);
}

void HomeDatabase::SelectedDeco(ItemSet& item) {
    // For models, index 0 means the same as -1: nothing chosen, object hidden. A material task
    // with -1 saved gets slot 0 instead.
    if (item.currentIndex > 0 || MaterialsOf(item))
        SpawnDeco(item, std::max(item.currentIndex, 0));
    else
        item.go->SetActive(false);
}

void HomeDatabase::ApplySaved(ItemSet& item) {
    // Removals are left out, since their object has to be seen until it is taken away.
    if (!item.isRemove && !MaterialsOf(item)) item.go->SetActive(item.currentIndex > 0);
    EconomyDatabase::ApplySaved(item);
}

// An object that is animated away goes whole, whatever layers it has.
void HomeDatabase::ApplySavedRemoval(ItemSet& item) {
    // Without an inner layer there is nothing to peel off, so the object goes whole as well.
    if (item.remove[0] && !item.animator)
        UpdateRemoveItem(item, true);
    else
        item.go->SetActive(false);
}

void HomeDatabase::PlayRemoval(const ItemRef& item) {
    Hub().GameState().UpdateTaskComplete(Hub().GameState().Customer, item->id, true);
    // The object may be hidden, and it has to be active for its animation or timeline to be seen.
    item->go->SetActive(true);
    // With neither an animator nor a layer there is nothing to play, so the scene is skipped.
    if (!item->animator && !item->remove[0]) return FinishRemoval(item);
    TransferCamera(*item, true);
    // The callbacks hold the shared item, which keeps it alive until the removal ends.
    StartRemovalScene(item, [this, item] {
        if (item->animator)
            PlayAnimation(item);
        else
            RemoveItem(item);
    });
}

void HomeDatabase::PlayAnimation(const ItemRef& item) {
    item->animator->Play("Remove");
    // The finish is timed by the clip's length; the animator itself reports nothing back.
    After(item->animator->FirstClipLength(), [this, item] { FinishRemoval(item); });
}

void HomeDatabase::RemoveItem(const ItemRef& item) {
    const auto& [inner, outer] = item->remove;
    // The outer layer goes first while it is still on, then the inner one. The inner one exists
    // here, as PlayRemoval comes this way only without an animator and with that layer present.
    auto* timeline = (outer && outer->ActiveSelf() ? outer : inner)->Get<engine::Timeline>();
    // With no timeline the finish still goes through After, with no wait.
    if (!timeline) return After(0, [this, item] { FinishRemoval(item); });
    timeline->SetEnabled(true);
    BeforeEndOf(*timeline, [this, item, timeline] {
        timeline->SetEnabled(false);
        FinishRemoval(item);
    });
}

void HomeDatabase::FinishRemoval(const ItemRef& item) {
    // EndRemoval comes last, once the camera is back and the object has its final look.
    TransferCamera(*item, false);
    ApplySavedRemoval(*item);
    EndRemoval(item);
}

}  // namespace game
