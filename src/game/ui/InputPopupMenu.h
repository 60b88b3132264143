#pragma once

#include <string>
#include <string_view>

#include "game/ui/PopupMenu.h"

namespace engine {
class Animator;
class InputField;
}  // namespace engine

namespace game {

// Asks for the player's name.
class InputPopupMenu : public PopupMenu {
public:
    void Set(std::string_view currentName, std::function<void(const std::string&)> accept);
    void PlayClicked();  // an empty field leaves the popup open

    engine::Handle<engine::InputField> m_nickName;

private:
    void FirstFrame() override;
    void AfterFrame() override;

    std::function<void(const std::string&)> onAccept;
    engine::Handle<engine::Animator> animator;
};

}  // namespace game
