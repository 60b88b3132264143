/*
 * Puts the given error text into the popup's text field.
 */
#include "game/ui/ErrorPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void ErrorPopupMenu::Set(std::string_view error) {
    MenuParts::ShowText(m_error, error);
}

}  // namespace game
