/*
 * Picks a random letter for each mail, avoiding an immediate repeat, and remembers its index for
 * Letter.
 */
#include "game/activities/minigames/InvitationLetter.h"

#include "engine/base/MathUtils.h"
#include "game/ui/MenuParts.h"

namespace game {

void InvitationLetter::NextLetter() {
    const size_t count = m_letters.size();
    if (count == 0) return;
    if (!_any || _shown >= count) {
        _shown = engine::MathUtils::RandomIndex(count);
    } else if (count > 1) {
        // With 4 letters and _shown at 1, the draw is 0, 1 or 2 and gives 0, 2 or 3.
        const size_t other = engine::MathUtils::RandomIndex(count - 1);  // any but the one before
        _shown = other < _shown ? other : other + 1;
    }
    _any = true;
    MenuParts::ShowText(m_letter, m_letters[_shown]);
}

const std::string& InvitationLetter::Letter() const {
    static const std::string none;
    return _any && _shown < m_letters.size() ? m_letters[_shown] : none;
}

}  // namespace game
