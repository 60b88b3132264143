/*
 * Fills the popup's rows from the records in order; surplus records are dropped and surplus rows
 * stay untouched.
 */
#include "game/services/CrossPromotionPopMenu.h"

#include <algorithm>

namespace game {

void CrossPromotionPopMenu::OnSetup(const std::vector<CrossPromotionItemSet>& records) {
    for (size_t i = 0; i < std::min(records.size(), crossPromotionItems.size()); ++i)
        crossPromotionItems[i]->OnSetItem(records[i]);
}

}  // namespace game
