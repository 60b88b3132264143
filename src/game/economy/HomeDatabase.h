#pragma once

#include "game/economy/EconomyDatabase.h"

namespace game {

// The room tab. Options are models, hidden until one is chosen, or materials; a removal plays the object's animation
// or the timeline on the layer that goes.
class HomeDatabase : public EconomyDatabase {
public:
    HomeDatabase() : EconomyDatabase("Room", Room::Home) {}

    void SpawnDeco(ItemSet& item, int index) override;
    bool ContainMaterial(const std::string& customer, const std::string& key) {
        return GetMaterialSet(customer, key) != nullptr;
    }
    void SyncTheCustomDatabase() override {}  // minigames and reveals leave the furniture alone

private:
    void BindParts(ItemSet& item) override;
    void SelectedDeco(ItemSet& item) override;
    void ApplySaved(ItemSet& item) override;
    void ApplySavedRemoval(ItemSet& item) override;
    void PlayRemoval(const ItemRef& item) override;
    void PutMaterial(ItemSet& item, const engine::MaterialRef& material) override;
    void PlayAnimation(const ItemRef& item);
    void RemoveItem(const ItemRef& item);  // through the timeline of the layer that goes
    void FinishRemoval(const ItemRef& item);
};

}  // namespace game
