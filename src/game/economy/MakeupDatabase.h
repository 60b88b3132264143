#pragma once

#include "game/economy/EconomyDatabase.h"

namespace engine {
class Timeline;
}

namespace game {

// The makeup tab. Options are models or layers of a texture; a removal plays its timeline under "ActionCare".
class MakeupDatabase : public EconomyDatabase {
public:
    MakeupDatabase() : EconomyDatabase("Makeup", Room::Makeup) {}

    void SpawnDeco(ItemSet& item, int index) override;
    void UpdateTextureItemAfterPauseGame() { ApplySavedLook(); }

private:
    void Paused() override;
    void Resumed() override;

    void BindParts(ItemSet& item) override;
    void ApplySavedRemoval(ItemSet& item) override;
    void PlayRemoval(const ItemRef& item) override;
    void RemoveItem(ItemSet& item, bool outerLayer);

    engine::Handle<engine::Timeline> _playableMakeup;  // of the removal under way
    bool isPause = false;
};

}  // namespace game
