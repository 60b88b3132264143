/*
 * Fills the popup's texts and icon and, with m_AutoHide set, moves it off once its time has run
 * out.
 */
#include "game/ui/InfoPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void InfoPopupMenu::Set(std::string_view title, std::string_view desc, std::string_view icon) {
    MenuParts::ShowText(m_Title, title);
    MenuParts::ShowText(m_Description, desc);
    // An empty name leaves the icon as it was.
    if (!icon.empty()) MenuParts::ShowSprite(m_Icon, icon);
}

void InfoPopupMenu::FrameStep() {
    PopupMenu::FrameStep();
    if (m_AutoHide && _timeRemaining <= 0 && !IsMovingOff()) MoveOffscreen();
}

}  // namespace game
