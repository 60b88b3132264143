/*
 * Switches the view between the rooms of the loaded home and keeps cameras, scenery, economy
 * panels and tab buttons in step. RoomUpdate opens a first room or refreshes the present one,
 * RoomChanged moves to another, and both apply the change through UpdateRoom. _currentRoomView
 * holds the room and _roomView the kind of camera, which carries over from room to room. The
 * camera and scenery references must have been looked up for the loaded scene beforehand.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/InputHandler.h"
#include "game/room/RoomManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

using engine::SetActive;

namespace {

constexpr float LockedAlpha = 0.3f;

// A room without an economy table has no work, and neither has one whose table is locked.
bool HasWork(const FocusingData& room) {
    return room.database && room.database->Available() && !room.database->Locked();
}

engine::Object* ButtonPart(const FocusingData& room, std::string_view name) {
    return room.selected ? room.selected->Owner().Child(name) : nullptr;
}

void ShowScenery(const FocusingData& room, bool value) {
    if (room.cameraBackdrop) {
        room.cameraBackdrop->Owner().SetActive(value);
        room.cameraBackdrop->SetBool("isActive", value);
    }
    for (const auto& scenery : room.archiveRef) SetActive(scenery, value);
}

void ShowLock(const FocusingData& room, bool locked) {
    SetActive(ButtonPart(room, "Locked"), locked);
    SetActive(ButtonPart(room, "Unlocked"), !locked);
    // Without the part for the present state the button keeps its alpha. This also covers a room
    // that has no button, so selected is not null below.
    if (!ButtonPart(room, locked ? "Locked" : "Unlocked")) return;
    if (engine::Image* image = room.selected->face) image->SetAlpha(locked ? LockedAlpha : 1);
}

}  // namespace

void RoomManager::RoomUpdate() {
    if (_currentRoomView != Room::None) {
        ShowCurrentRoom();
        if (_makeoverMenu) _makeoverMenu->UpgradeSpeedUI();
        return;
    }
    Room next = Room::Makeup;
    // The loop runs to the end, so the last room with work is opened: with work in the second and
    // fourth, it is the fourth. GetRoomUpgrading stops at the first.
    for (const FocusingData& room : cameraFocusing)
        if (HasWork(room)) next = room.room;
    RoomChanged(next);
}

Room RoomManager::GetRoomUpgrading() const {
    for (const FocusingData& room : cameraFocusing)
        if (HasWork(room)) return room.room;
    return Room::Home;
}

// A room that has no table, or is not in the list, counts as unlocked.
bool RoomManager::RoomLocked(Room room) const {
    const FocusingData* focusing = Focusing(room);
    return focusing && focusing->database && focusing->database->Locked();
}

void RoomManager::RoomChanged(Room room) {
    FocusingData* target = Focusing(room);
    // An unknown room leaves the present view untouched, as nothing has been cleaned up yet.
    if (!target) return;
    CleanRoom();
    // The living room and the room tab look at the same scenery.
    const bool updateArchive =
        !(IsRoom(Room::Home) && room == Room::Main) && !(IsRoom(Room::Main) && room == Room::Home);
    // Set after the comparison above, which is about the room being left, and before the tab
    // update below, which shows no notification on the open room.
    _currentRoomView = room;
    for (FocusingData& other : cameraFocusing) {
        SetActive(ButtonPart(other, "Selected"), &other == target);
        if (&other != target) UpdateRoom(other, false, updateArchive);
    }
    if (_inputHandler) {
        _inputHandler->SetDragSupport(target->dragSupport);
        _inputHandler->SetGyroSupport(target->gyroSupport);
    }
    // The target comes after all the others have been switched off, so scenery that it shares with
    // one of them ends up visible.
    UpdateRoom(*target, true, updateArchive);
    if (_makeoverMenu) _makeoverMenu->UpgradeSpeedUI();
    UpdateTabController();
    ShowInterviewIfAvailable();
}

void RoomManager::UpdateRoom(FocusingData& room, bool value, bool updateArchive) {
    if (updateArchive) ShowScenery(room, value);
    // In the texting view a change of room leaves the room cameras as they are.
    if (_roomView != RoomViewType::Texting) SetActive(room.Camera(_roomView), value);
    SetActive(room.economy, value);
    if (EconomyDatabase* tab = room.economy ? room.database.Get() : nullptr) {
        tab->InitData();
        const auto* entrance = tab->Owner().GetBelow<engine::ClipPlayer>(false);
        // Runs once the entrance clip has played for its length, so a clip of 0.4 seconds puts the
        // bounds and the filter off by 0.4 seconds.
        const auto settle = [tab] {
            Hub().MenuManager().UpdateScrollViewBounds();
            tab->UpdateFilter();
        };
        if (entrance && entrance->DefaultClip())
            engine::Timer::DelayedCall(entrance->DefaultClip()->length, settle, tab);
    }
    SetActive(room.onScreenIcon, value);
}

// Switches the scenery on as well, which DisplayReveal relies on after it has hidden that of every
// room.
void RoomManager::ShowCurrentRoom() {
    if (FocusingData* room = Focusing(_currentRoomView)) UpdateRoom(*room, true, true);
}

void RoomManager::UpdateRoomCameraView(RoomViewType nextView) {
    const FocusingData* room = Focusing(_currentRoomView);
    if (!room) return;
    // Asking for the present view again must not switch its camera off first.
    if (nextView != _roomView) SetActive(room->Camera(_roomView), false);
    SetActive(room->Camera(nextView), true);
    _roomView = nextView;
}

void RoomManager::UpdateTabController() {
    for (const FocusingData& room : cameraFocusing) {
        if (!room.database) continue;
        ShowLock(room, room.database->Locked());
        SetActive(ButtonPart(room, "Notification"), HasWork(room) && !IsRoom(room.room));
    }
}

bool RoomManager::DragSupport() const {
    const FocusingData* room = Focusing(_currentRoomView);
    return room && room->dragSupport;
}

bool RoomManager::GyroSupport() const {
    const FocusingData* room = Focusing(_currentRoomView);
    return room && room->gyroSupport;
}

}  // namespace game
