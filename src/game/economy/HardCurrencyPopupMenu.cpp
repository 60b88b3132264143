/*
 * Fills the gem shop's rows from the package list and keeps the balance and the rows'
 * affordability in step. Each row gets UpdateUIGem as its callback, so one purchase reconsiders
 * the other rows too.
 */
#include "game/economy/HardCurrencyPopupMenu.h"

#include <algorithm>

#include "engine/base/Currency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/ExchangeItem.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {

void HardCurrencyPopupMenu::Activated() {
    PopupMenu::Activated();
    // The gems may have changed while the menu was closed.
    UpdateUIGem();
}

void HardCurrencyPopupMenu::Set() {
    const auto& packages = Hub().ExchangeDatabase().GetListExchangeItemSet();
    // The shorter list sets the limit: five packages on three rows show the first three, and spare
    // rows are left untouched.
    for (size_t i = 0; i < std::min(packages.size(), lsExchangeItems.size()); ++i)
        lsExchangeItems[i]->Set(packages[i], [this] { UpdateUIGem(); });
    ShowExchangeShop();
}

void HardCurrencyPopupMenu::UpdateUIGem() {
    _gemValue->SetText(engine::Currency::KiloFormat(Hub().GameState().Procession.Gem));
    for (ExchangeItem* row : lsExchangeItems)
        if (row) row->ShowAffordable();
}

void HardCurrencyPopupMenu::ShowExchangeShop() {
    // Asked before the panel is switched on, so showing a visible panel again reports no second
    // opening.
    if (!_exchangeShop->ActiveInScene()) Hub().GameAnalyticsManager().EarningOpen();
    _exchangeShop->SetActive(true);
    _btnExchangeShop->SetColor(_enableTabColor);
}

void HardCurrencyPopupMenu::OnBack() {
    PopupMenu::OnBack();
    Hub().GameAnalyticsManager().ShopClose();
}

}  // namespace game
