/*
 * Takes over the callback and loads both portraits; a name without a sprite leaves that portrait's
 * earlier picture.
 */
#include "game/ui/NewShowPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void NewShowPopupMenu::Set(engine::Action reveal, std::string_view curCharName, std::string_view nextCharName) {
    onNewShow = std::move(reveal);
    MenuParts::ShowAvatar(m_nextCharAvatar, nextCharName);
    MenuParts::ShowAvatar(m_curCharAvatar, curCharName);
}

}  // namespace game
