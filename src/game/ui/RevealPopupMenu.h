#pragma once

#include <string_view>

#include "game/ui/PopupMenu.h"

namespace engine {
class Image;
}

namespace game {

// Announces a customer's reveal; its button starts the show.
class RevealPopupMenu : public PopupMenu {
public:
    void Set(engine::Action reveal, std::string_view name, std::string_view buttonName);
    void RevealClicked() { RunThenMoveOff(onReveal); }

    engine::Handle<engine::Image> m_avatar;
    engine::Handle<engine::Text> m_ButtonName;
    engine::Handle<engine::Object> m_thisReveal;
    engine::Handle<engine::Object> m_nextReveal;

private:
    engine::Action onReveal;
};

}  // namespace game
