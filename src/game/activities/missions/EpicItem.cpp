/*
 * Shows one epic's level, bonus and next price, and spends gems to raise the level. Set binds the
 * row to an item key and its data set, which the other methods read, so it has to run first. Each
 * refresh takes the level from GameState afresh and redraws the labels through UpdateUI. A
 * purchase charges the gems, raises the saved level and only then redraws.
 */
#include "game/activities/missions/EpicItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ResourceManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/EpicDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MissingGemsHint.h"

namespace game {
namespace {

// Short of a double's last digits, so that 0.3 - 0.1 reads 0.2.
std::string Decimal(double number) {
    return fmt::format("{:.12g}", number);
}

}  // namespace

void EpicItem::Set(const EpicInfoDatabase& info, const std::string& itemKey, engine::Action onClick) {
    _itemKey = itemKey;
    _set = EpicDatabase::Get(itemKey);
    // Clearing first keeps a second Set from stacking handlers, which would buy twice on one
    // click.
    m_UpgradeButton->onClick.Clear();
    m_UpgradeButton->onClick.Add(*this, &EpicItem::OnClickEpicUpgrade);
    m_UpgradeButton->onClick.Add(*this, std::move(onClick));
    m_EpicIcon->SetSprite(Hub().ResourceManager().LoadSprite(info.Icon()));
    m_EpicName->SetText(info.Name());
    UpdateLevelEpic();
}

// MaxLevel() is one more than the highest level sold here: with 11, the row stops at 10 and reads
// "10 / 10".
int EpicItem::TopLevel() const {
    return _set->GetInfo().MaxLevel() - 1;
}

void EpicItem::UpdateLevelEpic() {
    const int top = TopLevel();
    // A saved level above the top is treated as the top, so the equality test below still catches
    // it.
    const int level = std::min(Hub().GameState().GetEpicLevel(_itemKey), top);
    const double bonus = _set->GetIncomeDatabase(level);
    const std::string income = "+ " + Decimal(bonus) + " %";
    const std::string strProgress = fmt::format("{} / {}", level, top);
    if (level == top) {
        UpdateUI({}, {}, income, strProgress, 1);
        MaxUpgrade();
        return;
    }
    // The gain is the difference between two totals: a bonus of 10 now and 15 at the next level
    // reads "5 %".
    UpdateUI(Decimal(_set->GetCostDatabase(level + 1)), Decimal(_set->GetIncomeDatabase(level + 1) - bonus) + " %",
             income, strProgress, static_cast<float>(level) / static_cast<float>(top));
    ShowAffordable();
}

int EpicItem::NextPrice() const {
    return engine::TruncateToInt(_set->GetCostDatabase(Hub().GameState().GetEpicLevel(_itemKey) + 1));
}

// Only the look changes: a click with too few gems still sends its event and refreshes the gem count.
void EpicItem::ShowAffordable() {
    // At the top level MaxUpgrade has switched the button off, which ends this before a price is
    // looked up.
    if (!_set || !m_UpgradeButton->face || !m_UpgradeButton->Interactable()) return;
    const bool affordable = Hub().GameState().Procession.Gem >= NextPrice();
    m_UpgradeButton->face->SetOverrideColor(affordable ? std::nullopt : std::optional(m_UpgradeButton->disabledColor));
}

void EpicItem::UpdateUI(const std::string& targetCost, const std::string& targetIncome, const std::string& income,
                        const std::string& strProgress, float progress) {
    m_EpicUpgrade->SetActive(!targetCost.empty());
    // Switched on again each time, since a reset may bring a finished row back; for the top level,
    // UpdateLevelEpic calls MaxUpgrade afterwards.
    m_UpgradeButton->SetInteractable(true);
    m_EpicCost->SetText(targetCost);
    const std::string& description = _set->GetInfo().Description();
    m_EpicDescription->SetText(targetIncome.empty() ? "" : engine::ReplaceAll(description, "[income]", targetIncome));
    m_EpicProgress->SetText(strProgress);
    m_EpicIncome->SetText(income);
    m_EpicSliderProgress->SetValue(progress);
}

void EpicItem::MaxUpgrade() {
    m_UpgradeButton->SetInteractable(false);
}

void EpicItem::OnClickEpicUpgrade() {
    Hub().GameAnalyticsManager().EpicUpgrade(_itemKey);
    GameState& state = Hub().GameState();
    const int level = state.GetEpicLevel(_itemKey);
    if (level >= TopLevel()) return;
    // Taken before the level goes up; afterwards NextPrice would give the price of the level after
    // that.
    const int price = NextPrice();
    if (state.Procession.Gem < price) {
        if (auto* hint = Owner().GetAbove<MissingGemsHint>())
            hint->Show(engine::RectOf(m_UpgradeButton->Owner()), price - state.Procession.Gem);
        return;
    }

    Hub().MenuManager().AddGem(-price);
    state.IncreaseEpicLevel(_itemKey);
    UpdateLevelEpic();
    Hub().MenuManager().UpdateAllItemStatus();
}

}  // namespace game
