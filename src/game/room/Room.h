#pragma once

#include <string_view>

namespace game {

// The rooms of a customer's home. Makeup, Dressup and Home each have a catalogue tab; Main is the living room.
enum class Room { None, Makeup, Dressup, Home, Main };

// The camera views of a room: beside the cards, at the two ends of the view slider, and while she texts.
enum class RoomViewType { UI, Full, Mini, Texting };

// Also the name of the room's node under a scene's "RoomCamera".
constexpr std::string_view RoomName(Room room) {
    constexpr std::string_view names[] = {"None", "Makeup", "Dressup", "Home", "Main"};
    return names[static_cast<int>(room)];
}

}  // namespace game
