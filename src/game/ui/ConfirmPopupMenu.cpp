/*
 * Stores an action for each of the two buttons and runs the chosen one, but only while the popup
 * accepts input.
 */
#include "game/ui/ConfirmPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void ConfirmPopupMenu::Set(engine::Action ok, engine::Action back, std::string_view info, std::string_view value) {
    if (!info.empty()) MenuParts::ShowText(m_Info, info);
    if (!value.empty()) MenuParts::ShowText(m_Value, value);
    onOk = std::move(ok);
    onBack = std::move(back);
}

void ConfirmPopupMenu::Activated() {
    PopupMenu::Activated();
    PlayCountDownHide();
}

void ConfirmPopupMenu::Answer(const engine::Action& action) {
    if (!AcceptsInput()) return;
    // Without m_autoHide just the action runs, and closing the popup is left to others.
    if (m_autoHide)
        RunThenMoveOff(action);
    else
        engine::Invoke(action);
}

}  // namespace game
