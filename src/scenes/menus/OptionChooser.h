#pragma once

#include <string>

#include "scenes/kit/Widget.h"

namespace game {
class OptionalPopupMenu;
}

namespace scenes {

inline constexpr float OptionChooserHeight = 520;  // from the bottom of the screen, with its title

// Four pictures (the fourth for the event option) with "No" and "Yes", low enough to leave the customer in view.
// It starts hidden, and blocks nothing but its own card.
game::OptionalPopupMenu& AddOptionChooser(Widget parent, std::string name, std::string title,
                                          std::string yes = "Love it!", std::string no = "Cancel");

}  // namespace scenes
