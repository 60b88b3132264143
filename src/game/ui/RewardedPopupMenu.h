#pragma once

#include "game/ui/PopupMenu.h"

namespace game {

// The toast of a claimed offer. It is seen for as long as its fade-out clip lasts.
class RewardedPopupMenu : public PopupMenu {
public:
    void Claimed(double value);

    engine::Handle<engine::Text> moneyValue;
};

}  // namespace game
