/*
 * Sells levels of a task and keeps the figures on its card current. A click runs from
 * ButtonClicked to BuyLevels, which moves money and levels in GameState, and then to UpdateUI,
 * which reads the new level back and shows either the next price or the answer of MaxUpgrade.
 * UpdateUIBuy is the lighter path: it rewrites price, income and button state without buying or
 * finishing anything.
 */
#include <fmt/format.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasExtensions.h"
#include "engine/ui/Rect.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/content/Dataset.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/economy/EconomyItem.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

// The card reads it back as a number, so it never follows the device's language.
std::string CostText(double cost) {
    // 1234.5 becomes "1234.50".
    return fmt::format("{:.2f}", cost);
}

engine::Object* FirstActiveButton(const EconomyItem& card) {
    const auto* button = card.Owner().GetBelow<engine::Button>(false);
    return button ? &button->Owner() : nullptr;
}

}  // namespace

// The live view counts every click, but nothing is sold while another task's effect, removal or
// choice is under way. BuyLevels must run before UpdateUI, which takes the level from GameState.
void EconomyDatabase::ButtonClicked(const Row& task, EconomyItem& card) {
    Hub().GameLiveManager().IncreaseLiveView(LiveViewUpdateType::INCREASE);
    if (_currentItem) return;
    CloseDecoOptionalPopup();
    BuyLevels(*task, card);
    UpdateUI(task, card, true);
    Hub().RoomManager().SetDirty(true);
    if (engine::Object* button = FirstActiveButton(card))
        if (auto* animation = button->Get<engine::ClipPlayer>()) animation->Play();
}

void EconomyDatabase::BuyLevels(const Dataset& task, EconomyItem& card) {
    GameState& state = Hub().GameState();
    const int id = task.GetInfoDatabase().ID();
    const int speed = state.GetUpgradeSpeed();
    const int before = state.GetTaskLevel(_customer, id);
    int level = before;
    // Levels are paid one by one, each at its own price, until the speed is used up, the last
    // level is reached or the money runs out. With speed 10 at level 3 and money for four levels,
    // the task ends at level 7.
    for (; level - before < speed && !task.IsMaxUpgrade(level); ++level) {
        const double cost = GetCostEpicUpgrade(task, level);
        if (cost > state.GetMoney()) break;
        state.AddMoney(-cost, true);
        state.IncreaseTaskLevel(_customer, id);
        state.userProperties.IncreaseUpgradeTimes(1);
    }
    // Without a bought level there is neither an animation nor an analytics event.
    if (level == before) return;
    card.PlayUpgradeAnim();
    Hub().GameAnalyticsManager().TaskUpgrade(id, before, GetTotalCost(task, before, speed));
}

void EconomyDatabase::UpdateUI(const Row& task, EconomyItem& card, bool clicked) {
    const GameState& state = Hub().GameState();
    const InfoDatabase& info = task->GetInfoDatabase();
    const int level = state.GetTaskLevel(_customer, info.ID());
    std::string text;
    if (task->IsMaxUpgrade(level)) {
        // An open choice is rejected before MaxUpgrade gets the task.
        if (Hub().MenuManager().DecoOptionalPopupActive()) RejectDeco();
        text = MaxUpgrade(task, card, clicked);
    } else {
        text = CostText(GetTotalCost(*task, level, state.GetUpgradeSpeed()));
        if (engine::Object* button = clicked ? FirstActiveButton(card) : nullptr)
            Hub().GamePoolingManager().AddUpgradeEffect(engine::Canvas::ToLocal(RectOf(*button).WorldPosition()));
    }
    const Income income = IncomeAt(*task, level);
    // Level 5 of 20 fills a quarter of the bar; a task without costs shows it full.
    const float fill = task->CostSupport() ? static_cast<float>(level) / static_cast<float>(task->Length()) : 1;
    card.Set({task, &info}, text, income.value, income.change, level, fill, clicked);
    UpdateUIBuy(task, card);
}

bool EconomyDatabase::IsVisibleOnScreen(const EconomyItem& card) {
    return engine::CanvasExtensions::IsVisibleFrom(RectOf(card.Owner()), nullptr);
}

// Prices are recomputed only for cards on screen, as this runs on money changes; the speed
// animation plays on every card.
void EconomyDatabase::UpdateUIBuy(bool isUpgradeSpeedChanging) {
    for (const auto& [task, card] : _itemCreated) {
        if (IsVisibleOnScreen(*card)) UpdateUIBuy(task, *card);
        if (isUpgradeSpeedChanging) card->PlayUpgradeSpeedAnim();
    }
}

void EconomyDatabase::UpdateUIBuy(const Row& task, EconomyItem& card) {
    const GameState& state = Hub().GameState();
    const int level = state.GetTaskLevel(_customer, task->GetInfoDatabase().ID());
    // At the last level the card shows the text from MaxUpgrade, which a price must not overwrite.
    if (card.IsCompleted() || task->IsMaxUpgrade(level)) return;
    const double total = GetTotalCost(*task, level, state.GetUpgradeSpeed());
    const Income income = IncomeAt(*task, level);
    card.Set(CostText(total), income.value, income.change);
    // The button needs money for the whole batch of levels at the current speed, not just for the
    // next one.
    card.SetInteractable(state.GetMoney() >= total);
}

EconomyDatabase::Income EconomyDatabase::IncomeAt(const Dataset& task, int level) const {
    // A task without income answers -1 for both figures.
    if (!task.IncomeSupport()) return {};
    const double now = GetIncomeEpicUpgrade(task, level - 1);
    // Levels count from 1 and income indexes from 0. Level 3 with speed 5 in a task of 10 levels
    // compares index 2 with index 7.
    const int next = std::min(level, task.Length()) - 1 + Hub().GameState().GetUpgradeSpeed();
    return {now, GetIncomeEpicUpgrade(task, next) - now};
}

}  // namespace game
