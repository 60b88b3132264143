/*
 * Shows one gem package and carries out its purchase. Set fixes the money on offer from the
 * current income; a click then checks the gems, takes the price, adds the money and calls back so
 * that the shop can refresh its rows. Set may be repeated to refill the row, but the button is
 * wired only once.
 */
#include "game/economy/ExchangeItem.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Currency.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MissingGemsHint.h"

namespace game {

void ExchangeItem::Set(const ExchangeItemSet& set, engine::Action updateUIGem) {
    _set = set;
    // Seconds times income: 300 seconds at 20 a second pay 6000. Income that grows later does not
    // alter the offer until Set runs again.
    _money = set.Value * Hub().GameState().TotalMoneyPerSecond();
    m_EarningDisplay->SetText(set.Display);
    m_EarningPrice->SetText(engine::Currency::KiloFormat(set.Price));
    m_EarningValue->SetText(engine::Currency::KiloFormat(_money));
    int number = 0;
    // Counts from 1, so a label of 2 shows the second badge and 0 matches none.
    for (const auto& label : m_lsLabels) engine::SetActive(label, ++number == set.Label);
    Owner().SetActive(true);  // the scene hides a row until it has a package
    ShowAffordable();

    // Later calls stop here: the callback from the first one stays and theirs is dropped.
    if (std::exchange(_inited, true)) return;
    _updateUIGemCallBack = std::move(updateUIGem);
    m_EarningButton->onClick.Clear();
    m_EarningButton->onClick.Add(*this, &ExchangeItem::Clicking);
}

void ExchangeItem::Clicking() {
    Hub().GameAnalyticsManager().SoftCurrencyBuy(_set.PackageID);
    GameState& state = Hub().GameState();
    // Too few gems end the click before anything is paid or earned; the hint appears if a parent
    // offers one.
    if (MissingGems() > 0) {
        if (auto* hint = Owner().GetAbove<MissingGemsHint>())
            hint->Show(engine::RectOf(m_EarningButton->Owner()), MissingGems());
        return;
    }
    Hub().MenuManager().AddGem(engine::TruncateToInt(-_set.Price));
    state.AddMoney(_money, true);
    // Runs after the gems are taken, so the refresh works with the new balance.
    engine::Invoke(_updateUIGemCallBack);
}

// A price of 150.7 gems needs 151.
int ExchangeItem::MissingGems() const {
    const double missing = _set.Price - Hub().GameState().Procession.Gem;
    return missing > 0 ? static_cast<int>(std::ceil(missing)) : 0;
}

// Only the look changes: a click with too few gems still sends its event.
void ExchangeItem::ShowAffordable() {
    if (!m_EarningButton->face) return;
    const bool affordable = MissingGems() == 0;
    // An empty override gives the face back its ordinary colour.
    m_EarningButton->face->SetOverrideColor(affordable ? std::nullopt : std::optional(m_EarningButton->disabledColor));
}

}  // namespace game
