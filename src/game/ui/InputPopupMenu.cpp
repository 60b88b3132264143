/*
 * Asks for a name and hands it to the caller's callback. Set prepares the field, the cancel button
 * and the hint. PlayClicked then either shows the hint or runs the callback and moves the popup
 * off. The animator follows the on-screen keyboard.
 */
#include "game/ui/InputPopupMenu.h"

#include "engine/animation/Animator.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"

namespace game {

namespace {

// Only spaces count as blank, so an empty name and three spaces are refused. A name such as " a"
// passes and keeps its space.
bool IsBlank(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void InputPopupMenu::Set(std::string_view currentName, std::function<void(const std::string&)> accept,
                         bool cancellable) {
    // An empty current name leaves the field's text untouched.
    if (!currentName.empty()) m_nickName->SetText(currentName);
    onAccept = std::move(accept);
    engine::SetActive(m_cancel, cancellable);
    engine::SetActive(m_emptyNameHint, false);
}

void InputPopupMenu::PlayClicked() {
    const std::string name = m_nickName->GetText();
    if (IsBlank(name)) {
        engine::SetActive(m_emptyNameHint, false);  // shown afresh, so that it shakes again
        engine::SetActive(m_emptyNameHint, true);
        return;
    }
    RunThenMoveOff([&] { engine::Invoke(onAccept, name); });
}

void InputPopupMenu::Created() {
    if (m_nickName)
        m_nickName->onValueChanged.Add(*this,
                                       [this](const std::string&) { engine::SetActive(m_emptyNameHint, false); });
}

void InputPopupMenu::FirstFrame() {
    animator = Owner().Get<engine::Animator>();
}

void InputPopupMenu::AfterFrame() {
    if (animator) animator->SetBool("isInput", engine::TheDevice().display.keyboardVisible);
}

}  // namespace game
