/*
 * Lets the player pick an option for an item that is changed rather than removed. A click on its
 * icon or gift opens the choice, previews spawn one option after another, and accepting or
 * rejecting ends it. _currentItem marks the item in progress, _currentIndex holds the previewed
 * option, and the item's own currentIndex stays at the accepted one until AcceptDeco copies the
 * preview over. That split is what lets RestoreChoice bring the old look back.
 */
#include "game/content/Dataset.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {

void EconomyDatabase::CreateChangeItemIcon(const Row& task) {
    const InfoDatabase& info = task->GetInfoDatabase();
    if (const FocusingData* room = Hub().RoomManager().Focusing(_room))
        m_icons.Create(info.ID(), info.Icon(), *room, [this, task] { ButtonOnscreenClicked(task); });
}

void EconomyDatabase::ButtonOnscreenClicked(const Row& task) {
    const ItemRef item = ItemOf(task->GetInfoDatabase().Map());
    if (!item || item->isRemove || Hub().MenuManager().IsStageTaken()) return;  // a second finger opened a letter
    // Switching straight to another item first puts the previous one back to its accepted option,
    // so its unaccepted preview does not stay in the room.
    if (_currentItem) {
        if (!Hub().MenuManager().DecoOptionalPopupActive()) return;  // a task is being finished
        RestoreChoice(*_currentItem);
    }
    OpenChoice(item);
}

std::string EconomyDatabase::GetGift(const Row& task, bool clicked) {
    const ItemRef item = ItemOf(task->GetInfoDatabase().Map());
    if (clicked && item && item->go) ButtonOnscreenClicked(task);
    return TypeName(task->GetInfoDatabase());
}

void EconomyDatabase::OpenChoice(const ItemRef& item) {
    _currentItem = item;
    // An item without a saved option has a negative index here, and slot 0 is then the one shown.
    item->currentIndex = std::max(item->currentIndex, 0);
    engine::SetActive(item->go, true);
    TransferCamera(*item, true);
    SpawnDeco(*item, item->currentIndex);
    DisplayDecoOptionalPopup(item);
}

// The tabs share one chooser, so each opening binds it anew.
void EconomyDatabase::DisplayDecoOptionalPopup(const ItemRef& item) {
    DisplayTheCutscene(true, item->id);
    ShowStoryCutscene([this, item] {
        const auto preview = [this](int index) {
            // A preview that arrives after the choice has ended, or with an index outside the
            // slots, is dropped.
            if (!_currentItem || index < 0 || index >= ItemSet::Slots) return;
            _currentIndex = index;
            SpawnDeco(*_currentItem, index);
        };
        // Accepting without touching a tab must keep the option on show, so the preview index
        // starts from the item's.
        _currentIndex = item->currentIndex;
        Hub().MenuManager().InitDecoOptionalPopup(
            preview, [this] { AcceptDeco(); }, [this] { RejectDeco(); });
        Hub().MenuManager().DisplayDecoOptionalPopup(item->name, item->currentIndex);
    });
}

void EconomyDatabase::CloseDecoOptionalPopup() {
    if (!Hub().MenuManager().DecoOptionalPopupActive()) return;
    Hub().MenuManager().CloseDecoOptionalPopup();
    DisplayTheCutscene(false, -1);
}

void EconomyDatabase::AcceptDeco() {
    // Emptying _currentItem first makes a second call return at once and cuts off late previews.
    const ItemRef item = std::exchange(_currentItem, nullptr);
    if (!item) return;
    // Reported before the overwrite, as it needs both values: going from option 1 to option 2
    // reports 1 and 2.
    Hub().GameAnalyticsManager().TaskChange(item->id, item->currentIndex, _currentIndex);
    item->currentIndex = _currentIndex;
    Hub().GameState().UpdateDeco(_customer, item->id, _currentIndex);
    Hub().GameState().UpdateTaskComplete(_customer, item->id, true);
    TransferCamera(*item, false);
    CloseDecoOptionalPopup();
    if (const auto* hook = EconomyCustomDatabase::Find(_customer, item->map)) hook->AcceptedEvent(item->currentIndex);
    Hub().RoomManager().UpdateRoomUnlockedDatabase(true);
    UpdateChangeItemIcon();
}

void EconomyDatabase::RejectDeco() {
    const ItemRef item = std::exchange(_currentItem, nullptr);
    if (!item) return;
    CloseDecoOptionalPopup();
    if (const auto* hook = EconomyCustomDatabase::Find(_customer, item->map)) hook->RejectedEvent(item->currentIndex);
    // Previews never wrote to item->currentIndex, so this spawns the option accepted before.
    RestoreChoice(*item);
    UpdateChangeItemIcon();
}

// Only a choice that is on screen can be given up. A removal, or a story row before a choice, runs to its end.
void EconomyDatabase::Cleanup() {
    UpdateChangeItemIcon();
    if (!_currentItem || !Hub().MenuManager().DecoOptionalPopupActive()) return;
    RestoreChoice(*std::exchange(_currentItem, nullptr));
    Hub().MenuManager().CloseDecoOptionalPopup();
    // Called directly, so no closing story event has to play before the interface returns.
    LeaveCutscene(false);
}

void EconomyDatabase::RestoreChoice(ItemSet& item) {
    SelectedDeco(item);
    TransferCamera(item, false);
}

}  // namespace game
