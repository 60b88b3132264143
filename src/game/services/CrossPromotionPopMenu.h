#pragma once

#include <vector>

#include "game/services/CrossPromotionItem.h"
#include "game/ui/PopupMenu.h"

namespace game {

// The panel of promoted games on a screen.
class CrossPromotionPopMenu : public PopupMenu {
public:
    void OnSetup(const std::vector<CrossPromotionItemSet>& records);  // as far as there are rows

    std::vector<engine::Handle<CrossPromotionItem>> crossPromotionItems;
};

}  // namespace game
