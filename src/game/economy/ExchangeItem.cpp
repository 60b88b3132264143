#include "game/economy/ExchangeItem.h"

#include <utility>

#include "engine/base/Currency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {

void ExchangeItem::Set(const ExchangeItemSet& set, engine::Action updateUIGem) {
    _set = set;
    _money = set.Value * Hub().GameState().TotalMoneyPerSecond();
    m_EarningDisplay->SetText(set.Display);
    m_EarningPrice->SetText(engine::Currency::KiloFormat(set.Price));
    m_EarningValue->SetText(engine::Currency::KiloFormat(_money));
    int number = 0;
    for (const auto& label : m_lsLabels) engine::SetActive(label, ++number == set.Label);
    Owner().SetActive(true);  // the scene hides a row until it has a package

    if (std::exchange(_inited, true)) return;
    _updateUIGemCallBack = std::move(updateUIGem);
    m_EarningButton->onClick.Clear();
    m_EarningButton->onClick.Add(*this, &ExchangeItem::Clicking);
}

void ExchangeItem::Clicking() {
    Hub().GameAnalyticsManager().SoftCurrencyBuy(_set.PackageID);
    GameState& state = Hub().GameState();
    if (_set.Price > state.Procession.Gem) return;
    Hub().MenuManager().AddGem(engine::TruncateToInt(-_set.Price));
    state.AddMoney(_money, true);
    engine::Invoke(_updateUIGemCallBack);
}

}  // namespace game
