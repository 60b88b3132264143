#include "game/economy/DressupDatabase.h"

#include "engine/animation/Timeline.h"
#include "engine/base/Strings.h"
#include "engine/device/System.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/content/Dataset.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"

namespace game {

using engine::Contains;

namespace {

constexpr float RemovalSeconds = 1;

void ClearTexture(const engine::Object* object, const std::string& property) {
    if (auto* renderer = object ? object->GetBelow<engine::MeshRenderer>() : nullptr)
        renderer->SetTexture(property, nullptr);
}

}  // namespace

void DressupDatabase::BindParts(ItemSet& item) {
    BindModels(item, "", "Remove01");
    item.camView = engine::Find("Archive/" + item.map + "/CamView");
}

bool DressupDatabase::CanApply(const ItemSet& item) const {
    return item.go || Contains(item.map, "All");
}

void DressupDatabase::SpawnDeco(ItemSet& item, int index) {
    index = std::max(index, 0);
    if (ShowModel(item, index))
        RunSelectedHook(item, index);
    else if (item.go)
        engine::TheDevice().system.Log(MissingModel(item, index));
}

// A task that has never reached its last level is only marked as waiting for its option.
std::string DressupDatabase::GetGift(const Row& task, bool clicked) {
    const ItemRef item = clicked ? ItemOf(task->GetInfoDatabase().Map()) : nullptr;
    if (!item || item->currentIndex >= 0) return EconomyDatabase::GetGift(task, clicked);
    item->currentIndex = 0;
    Hub().GameState().UpdateDeco(Hub().GameState().Customer, item->id, 0);
    return EconomyDatabase::GetGift(task, false);
}

void DressupDatabase::ApplySavedRemoval(ItemSet& item) {
    const auto& [layer, extraLayer] = item.remove;
    if (Contains(item.map, "All")) {
        RemoveFromAll(item.map);
    } else if (const MaterialSet* set = MaterialsOf(item)) {
        UpdateTextureItem(item, *set, false);
    } else if (Contains(item.map, "Remove01") && extraLayer) {
        extraLayer->SetActive(false);
        if (!layer) ShowBaseModel(item);
    } else if (layer) {
        layer->SetActive(false);
        ShowBaseModel(item);
    }
}

// "All" takes every old layer away; "All_Dirt_Null" clears the texture "_Dirt" on each of them instead.
void DressupDatabase::RemoveFromAll(const std::string& map) {
    const auto parts = engine::Split(map, '_');
    for (const ItemRef& item : _roomItem) {
        if (!item->remove[0]) continue;
        if (!Contains(map, "Null")) {
            item->remove[0]->SetActive(false);
            ShowBaseModel(*item);
        } else if (parts.size() == 3) {
            ClearTexture(item->remove[0], "_" + parts[1]);
            ClearTexture(item->items[0], "_" + parts[1]);
        }
    }
}

// The clothes always change after a second. A task with a timeline hides that moment behind it, and ends with it.
void DressupDatabase::PlayRemoval(const ItemRef& item) {
    item->playableDirector = engine::Find("ActionCare/" + item->map);  // an "All" task has no parts to bind
    const auto finish = [this, item] {
        engine::SetActive(item->playableDirector, false);
        EndRemoval(item);
    };
    StartRemovalScene(item, [this, item, finish] {
        engine::SetActive(item->playableDirector, true);
        After(RemovalSeconds, [this, item, finish] {
            ApplySavedRemoval(*item);
            const auto* timeline = item->playableDirector ? item->playableDirector->Get<engine::Timeline>() : nullptr;
            if (!timeline) return finish();
            After(timeline->Duration() - RemovalSeconds, finish);
        });
    });
}

}  // namespace game
