#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/room/Room.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class EconomyDatabase;

// One room: its share of the interface, and what was found for it in the loaded room scene.
struct FocusingData {
    Room room = Room::None;

    // Set in the game scene.
    engine::Handle<EconomyDatabase> database;  // none for the living room
    engine::Handle<engine::Object> economy;    // the root of the card list, a child of the tab's object
    engine::Handle<engine::Button> selected;   // in the footer: "Selected", "Locked", "Unlocked", "Notification"
    engine::Handle<engine::Object> onScreenIcon;
    std::vector<std::string> archiveName;  // the scenery that is shown with the room
    bool dragSupport = false;
    bool gyroSupport = false;

    // Found on every room load.
    engine::Handle<engine::Object> cameraUI;
    engine::Handle<engine::Object> cameraFull;
    engine::Handle<engine::Object> cameraMini;
    engine::Handle<engine::Object> cameraTexting;
    engine::Handle<engine::Animator> cameraBackdrop;
    engine::Handle<engine::Object> iconPoint;
    engine::Handle<engine::Object> npcTrans;  // the living room only
    std::vector<engine::Handle<engine::Object>> archiveRef;

    engine::Object* Camera(RoomViewType view) const {
        switch (view) {
            case RoomViewType::UI: return cameraUI;
            case RoomViewType::Full: return cameraFull;
            case RoomViewType::Mini: return cameraMini;
            case RoomViewType::Texting: return cameraTexting;
        }
        return nullptr;
    }
};

}  // namespace game
