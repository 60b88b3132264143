#pragma once

#include <string>
#include <string_view>

#include "game/ui/PopupMenu.h"

namespace engine {
class Image;
}

namespace game {

// Announces a customer's reveal; its button starts the show. After the first reveal's show it comes back to say how
// it went, and its button goes on with the story.
class RevealPopupMenu : public PopupMenu {
public:
    struct Words {
        std::string headline;
        std::string line;
    };

    void Set(engine::Action reveal, std::string_view name, std::string_view buttonName, bool afterTheShow = false);
    void RevealClicked() { RunThenMoveOff(onReveal); }

    engine::Handle<engine::Image> m_avatar;
    engine::Handle<engine::Text> m_headline;  // both optional
    engine::Handle<engine::Text> m_line;
    Words wordsBefore;
    Words wordsAfter;
    engine::Handle<engine::Text> m_ButtonName;
    engine::Handle<engine::Object> m_thisReveal;
    engine::Handle<engine::Object> m_nextReveal;

private:
    engine::Action onReveal;
};

}  // namespace game
