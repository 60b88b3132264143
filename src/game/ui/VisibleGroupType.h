#pragma once

namespace game {

// Sets of interface objects that are hidden and shown together.
enum class VISIBLE_GROUP_TYPE {
    cut_scene,   // goes away during cut scenes, story popups and minigames
    home,        // what the main room hides
    group_item,  // goes away around the change icons and the reveals
};

}  // namespace game
