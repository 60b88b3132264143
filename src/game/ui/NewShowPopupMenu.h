/*
 * Declares the popup that shows the current and the next customer side by side and starts the next
 * show when tapped.
 */
#pragma once

#include <string_view>

#include "game/ui/PopupMenu.h"

namespace engine {
class Image;
}

namespace game {

// Offers the next customer's show.
class NewShowPopupMenu : public PopupMenu {
public:
    void Set(engine::Action reveal, std::string_view curCharName, std::string_view nextCharName);
    // Set must come first, as it supplies the callback.
    void NewShowClicked() { RunThenMoveOff(onNewShow); }

    engine::Handle<engine::Image> m_nextCharAvatar;
    engine::Handle<engine::Image> m_curCharAvatar;

private:
    engine::Action onNewShow;
};

}  // namespace game
