#pragma once

#include <string>
#include <vector>

#include "game/ui/ConfirmPopupMenu.h"

namespace game {

// The opened invitation. Each mail brings one of its game's letters, never the one that the mail before it brought.
class InvitationLetter : public ConfirmPopupMenu {
public:
    void NextLetter();
    const std::string& Letter() const;  // the one shown; empty without letters

    std::vector<std::string> m_letters;
    engine::Handle<engine::Text> m_letter;

private:
    size_t _shown = 0;
    bool _any = false;
};

}  // namespace game
