#include "game/ui/InputPopupMenu.h"

#include "engine/animation/Animator.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"

namespace game {

void InputPopupMenu::Set(std::string_view currentName, std::function<void(const std::string&)> accept) {
    if (!currentName.empty()) m_nickName->SetText(currentName);
    onAccept = std::move(accept);
}

void InputPopupMenu::PlayClicked() {
    const std::string name = m_nickName->GetText();
    if (!name.empty()) RunThenMoveOff([&] { engine::Invoke(onAccept, name); });
}

void InputPopupMenu::FirstFrame() {
    animator = Owner().Get<engine::Animator>();
}

void InputPopupMenu::AfterFrame() {
    if (animator) animator->SetBool("isInput", engine::TheDevice().display.keyboardVisible);
}

}  // namespace game
