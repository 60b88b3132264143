#pragma once

#include <string>
#include <string_view>

#include "game/ui/PopupMenu.h"

namespace engine {
class Animator;
class InputField;
}  // namespace engine

namespace game {

// Asks for the player's name. The first time there is none to keep, so only a rename can be cancelled.
class InputPopupMenu : public PopupMenu {
public:
    void Set(std::string_view currentName, std::function<void(const std::string&)> accept, bool cancellable = false);
    void PlayClicked();  // a blank field leaves the popup open and says why

    engine::Handle<engine::InputField> m_nickName;
    engine::Handle<engine::Object> m_cancel;         // a back button, shown only for a rename
    engine::Handle<engine::Object> m_emptyNameHint;  // shown after a blank name was offered, until the next key

private:
    void Created() override;
    void FirstFrame() override;
    void AfterFrame() override;

    std::function<void(const std::string&)> onAccept;
    engine::Handle<engine::Animator> animator;
};

}  // namespace game
