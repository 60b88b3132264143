#pragma once

#include "game/economy/EconomyDatabase.h"

namespace game {

// The clothes tab. Options are models; a removal whose map contains "All" acts on every item of the tab.
class DressupDatabase : public EconomyDatabase {
public:
    DressupDatabase() : EconomyDatabase("Cloth", Room::Dressup) {}

    void SpawnDeco(ItemSet& item, int index) override;
    std::string GetGift(const Row& task, bool clicked) override;

private:
    void BindParts(ItemSet& item) override;
    bool CanApply(const ItemSet& item) const override;
    void ApplySavedRemoval(ItemSet& item) override;
    void PlayRemoval(const ItemRef& item) override;
    void RemoveFromAll(const std::string& map);
};

}  // namespace game
