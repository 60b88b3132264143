#pragma once

#include "game/economy/EconomyDatabase.h"

namespace game {

// The room tab. Options are models, hidden until one is chosen, or materials; a removal plays the object's animation
// or the timeline on the layer that goes.
class HomeDatabase : public EconomyDatabase {
public:
    HomeDatabase() : EconomyDatabase("Room", Room::Home) {}

    void SpawnDeco(ItemSet& item, int index) override;
    void SyncTheCustomDatabase() override {}  // minigames and reveals leave the furniture alone

private:
    void BindParts(ItemSet& item) override;
    void ShowSavedOption(ItemSet& item) override;
    void ApplySaved(ItemSet& item) override;
    void ApplySavedRemoval(ItemSet& item) override;
    void PlayRemoval(const ItemRef& item) override;
    void PutMaterial(ItemSet& item, const engine::MaterialRef& material) override;
    void PlayAnimation(const ItemRef& item);
    void PlayLayerTimeline(const ItemRef& item);
    void FinishRemoval(const ItemRef& item);
};

}  // namespace game
