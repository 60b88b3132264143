/*
 * Takes a nickname, ignoring an empty one, and raises it to the listener as the menu leaves, while
 * telling the animator whether the keyboard is up.
 */
#include "game/activities/story/WelcomeMenu.h"

#include "engine/animation/Animator.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"

namespace game {

void WelcomeMenu::FirstFrame() {
    animator = Owner().Get<engine::Animator>();
}

void WelcomeMenu::AfterFrame() {
    if (animator) animator->SetBool("isInput", engine::TheDevice().display.keyboardVisible);
}

void WelcomeMenu::Set(std::function<void(const std::string&)> accept) {
    onAccept.Clear();
    onAccept.Add(*this, std::move(accept));
}

void WelcomeMenu::PlayClicked() {
    // The text is read again when the event is raised.
    if (!m_nickName->GetText().empty()) RunThenMoveOff([this] { onAccept.Raise(m_nickName->GetText()); });
}

}  // namespace game
