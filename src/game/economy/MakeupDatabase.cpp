/*
 * Applies makeup options as textures or models and plays removals through a timeline that can be
 * paused. PlayRemoval remembers the timeline before the scene starts, and Paused and Resumed act
 * on it until the finish forgets it. The same RemoveItem serves saved and freshly played removals,
 * so both reach their look in one way.
 */
#include "game/economy/MakeupDatabase.h"

#include "engine/animation/Timeline.h"
#include "engine/base/LoggingUtils.h"
#include "engine/base/Strings.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"

namespace game {

void MakeupDatabase::BindParts(ItemSet& item) {
    BindModels(item, "", "Remove_02");
    item.camView = engine::Find("Archive/" + item.map + "/CamView");
    item.playableDirector = engine::Find("ActionCare/" + item.map);
}

void MakeupDatabase::SpawnDeco(ItemSet& item, int index) {
    if (!item.go) return;
    // Nothing saved is -1, which becomes the first option.
    index = std::max(index, 0);
    if (const MaterialSet* set = MaterialsOf(item)) {
        UpdateTextureItemChange(item.go->GetBelow<engine::MeshRenderer>(), *set, item.map, index);
    } else {
        if (!ShowModel(item, index)) engine::LoggingUtils::LOGW(MissingModel(item, index));
        // The hook follows model options only; a texture task does not call it.
        RunSelectedHook(item, index);
    }
}

void MakeupDatabase::ApplySavedRemoval(ItemSet& item) {
    RemoveItem(item, true);
}

void MakeupDatabase::RemoveItem(ItemSet& item, bool outerLayer) {
    // For a texture task the layer flag plays no part.
    if (const MaterialSet* set = MaterialsOf(item))
        UpdateTextureItem(item, *set, false);
    else
        UpdateRemoveItem(item, outerLayer);
}

// The timeline's own marker usually changes a texture earlier. The end does it again, so that the look never depends
// on the marker; and only once the timeline has stopped, since that puts back all that it moved.
void MakeupDatabase::PlayRemoval(const ItemRef& item) {
    const auto finish = [this, item] {
        // Forgotten first, so that a pause or resume from here on leaves the ended timeline alone.
        _playableMakeup = nullptr;
        engine::SetActive(item->playableDirector, false);
        // The map name tells which layer this task takes: the flag is true just for names that
        // contain "Remove_02".
        RemoveItem(*item, engine::Contains(item->map, "Remove_02"));
        EndRemoval(item);
    };
    auto* timeline = item->playableDirector ? item->playableDirector->Get<engine::Timeline>() : nullptr;
    // With no timeline, or with neither a texture nor a layer to remove, the result is applied at
    // once and no scene starts.
    if (!timeline || (!MaterialsOf(*item) && !item->remove[0])) return finish();
    // Set before the scene starts, so that a pause during its lead-in already reaches the
    // timeline.
    _playableMakeup = timeline;
    StartRemovalScene(item, [this, timeline, finish] {
        timeline->Owner().SetActive(true);
        BeforeEndOf(*timeline, finish);
    });
}

void MakeupDatabase::Paused() {
    isPause = true;
    if (_playableMakeup) _playableMakeup->Pause();
}

void MakeupDatabase::Resumed() {
    // Only a resume that follows a pause, with a removal under way, gets through; the exchange
    // clears the flag so that a second resume does nothing.
    if (!_playableMakeup || !std::exchange(isPause, false)) return;
    _playableMakeup->Resume();
    // Puts the saved look on again once the timeline is moving.
    UpdateTextureItemAfterPauseGame();
}

}  // namespace game
