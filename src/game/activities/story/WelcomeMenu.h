#pragma once

#include <string>

#include "game/ui/Menu.h"

namespace engine {
class Animator;
class InputField;
}  // namespace engine

namespace game {

// A screen that asks for a nickname.
class WelcomeMenu : public Menu {
public:
    using OnAcceptEvent = engine::Event<const std::string&>;

    void Set(std::function<void(const std::string&)> accept);  // replaces every listener
    void PlayClicked();

    engine::Handle<engine::InputField> m_nickName;
    OnAcceptEvent onAccept;

private:
    void FirstFrame() override;
    void AfterFrame() override;

    engine::Handle<engine::Animator> animator;
};

}  // namespace game
