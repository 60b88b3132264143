/*
 * Fills in the reveal popup: it keeps the action for the button, picks the words for before or
 * after the show, and passes the texts and the picture's name to MenuParts.
 */
#include "game/ui/RevealPopupMenu.h"

#include "game/ui/MenuParts.h"

namespace game {

void RevealPopupMenu::Set(engine::Action reveal, std::string_view name, std::string_view buttonName,
                          bool afterTheShow) {
    onReveal = std::move(reveal);
    const Words& words = afterTheShow ? wordsAfter : wordsBefore;
    MenuParts::ShowText(m_headline, words.headline);
    MenuParts::ShowText(m_line, words.line);
    // Both stay hidden, whichever words are used.
    engine::SetActive(m_thisReveal, false);
    engine::SetActive(m_nextReveal, false);
    MenuParts::ShowAvatar(m_avatar, name);
    MenuParts::ShowText(m_ButtonName, buttonName);
}

}  // namespace game
