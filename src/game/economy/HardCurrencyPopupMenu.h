#pragma once

#include <vector>

#include "game/ui/PopupMenu.h"

namespace engine {
class Image;
}

namespace game {

class ExchangeItem;

// The shop that exchanges gems for minutes to hours of the current income.
class HardCurrencyPopupMenu : public PopupMenu {
public:
    void Set();  // fills the rows
    void UpdateUIGem();
    void ShowExchangeShop();
    void OnBack() override;

    // Set in the scene
    engine::Handle<engine::Text> _gemValue;
    std::vector<engine::Handle<ExchangeItem>> lsExchangeItems;
    engine::Handle<engine::Object> _exchangeShop;
    engine::Handle<engine::Image> _btnExchangeShop;  // the face of the panel's tab button
    engine::Color _enableTabColor{1};

private:
    void Activated() override;
};

}  // namespace game
