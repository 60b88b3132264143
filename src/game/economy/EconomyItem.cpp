/*
 * Shows one task as a card and turns presses on it into upgrade calls. One Set overload stores the
 * upgrade action and wires the buttons, another fills in name, level, income, cost and progress.
 * With m_HoldToUpgrade the card itself takes the press and FrameStep repeats the upgrade while it
 * is held; otherwise the task button does the work. Both ways end in UpgradeProcess.
 */
#include "game/economy/EconomyItem.h"

#include <limits>

#include "engine/base/Currency.h"
#include "engine/base/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ResourceManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/Dataset.h"
#include "game/core/GameManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

constexpr float FillSeconds = 0.2f;

}  // namespace

void EconomyItem::Set(engine::Action call, engine::Rect* rectContent) {
    _rectContent = rectContent;
    _upgradeTask = std::move(call);
    const auto listen = [this](engine::Button& button) {
        // Clearing first keeps a card that is set up again from upgrading twice per click.
        button.onClick.Clear();
        button.onClick.Add(*this, &EconomyItem::UpgradeProcess);
    };
    m_Task->SetEnabled(!m_HoldToUpgrade);  // disabled, it leaves the press to the card
    if (!m_HoldToUpgrade) listen(*m_Task);
    for (const auto& button : m_TaskStatus) listen(*button);
}

void EconomyItem::Set(std::shared_ptr<const InfoDatabase> info, const std::string& cost, double income, double change,
                      int level, float fill, bool tween) {
    // Compared before the move below replaces _info. The test is on the pointer, so name and icon
    // are reloaded when a different info object arrives, not on every refresh.
    const bool isNewTask = info != _info;
    _info = std::move(info);
    _level = level;
    if (isNewTask) Set(_info->Name());
    // The shown maximum is at least 1, so a task without levels reads "0/1".
    m_Progress->SetText(std::to_string(level) + "/" + std::to_string(std::max(_info->MaxLevel(), 1)));
    Set(cost, income, change);
    ShowFill(fill, tween);
}

// A locked card keeps these out of sight, and has them ready for the moment it is unlocked.
void EconomyItem::Set(const std::string& cost, double income, double /*change*/) {
    _taskCostValue = cost;
    m_TaskIncome->SetText(income > 0 ? engine::Currency::MPSFormat(income) : "");
    if (!IsLocked()) ShowCost();
}

void EconomyItem::Set(const std::string& name) {
    m_TaskName->SetText(name);
    if (m_LockedTaskName) m_LockedTaskName->SetText(name);
    m_Icon->SetSprite(LoadSprite(name));
}

void EconomyItem::ShowCost() {
    // Text that is no number, such as "MAX UPGRADE", leaves the button and the status buttons as
    // they are.
    const auto cost = engine::ParseNumber(_taskCostValue);
    if (!cost) return;
    if (!_taskCost) _taskCost = m_Task->Owner().GetBelow<engine::Text>();
    _taskCost->SetText(engine::Currency::KiloFormat(*cost));
    m_Task->Owner().SetActive(true);
    for (const auto& button : m_TaskStatus) button->Owner().SetActive(false);
}

void EconomyItem::ShowFill(float fill, bool tween) {
    // A tween still running would go on writing its old values over the new fill.
    _tween.Kill();
    if (!tween) return m_Fill->SetValue(fill);
    _tween = engine::Tween::Value(*this, m_Fill->Value(), fill, FillSeconds,
                                  [this](float value) { m_Fill->SetValue(value); });
}

void EconomyItem::ScrollCellIndex(int index) {
    Owner().SetName(std::to_string(index));
}

engine::SpriteRef EconomyItem::LoadSprite(std::string_view name) {
    // Colons are dropped from the name, so "Wash: Hair" loads "Wash Hair".
    return Hub().ResourceManager().LoadSprite("Sprites/Tasks/" + engine::ReplaceAll(name, ":", ""));
}

// The finished text costs the largest double, which puts it above every real price. Other text
// that cannot be parsed counts as 0.
double EconomyItem::Cost() const {
    if (_taskCostValue == "MAX UPGRADE") return std::numeric_limits<double>::max();
    return engine::ParseNumber(_taskCostValue).value_or(0);
}

// This and the getters below read _info directly, so the card must have been given its info first.
int EconomyItem::ID() const {
    return _info->ID();
}

const std::string& EconomyItem::Collect() const {
    return _info->Collect();
}

UpgradeType EconomyItem::Type() const {
    return _info->Type();
}

int EconomyItem::GetMilestone() const {
    return _info->Milestone();
}

bool EconomyItem::IsInteractable() const {
    // A free or finished card reacts even if its task button is not interactable.
    return _upgradeTask && (IsFreeOrFinish() || (IsUnlocked() && m_Task->Interactable()));
}

void EconomyItem::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (!m_HoldToUpgrade) return;
    _isHolding = true;
    _upgradeDeltaTime = m_UpgradeCycle;
    _holdDeltaTime = m_HoldDelay;
    if (IsUnlocked() && _upgradeTask && !m_Task->Interactable())
        Hub().MenuManager().makeoverMenu->SetNotEnoughMoney(RectOf(Owner()));
}

void EconomyItem::OnPointerClick(const engine::PointerEvent& /*event*/) {
    _isHolding = false;
    // The click upgrades once by itself, so a tap shorter than the hold delay still counts.
    if (m_HoldToUpgrade && IsInteractable()) UpgradeProcess();
}

void EconomyItem::FrameStep() {
    if (!_isHolding) return;
    // Both timers must run out. With a delay of 0.5 and a cycle of 0.1, the first upgrade comes
    // after about 0.5 seconds and later ones about every 0.1, because UpgradeProcess restarts the
    // cycle but not the delay.
    if (_upgradeDeltaTime <= 0 && _holdDeltaTime <= 0 && IsUnlocked() && IsInteractable()) return UpgradeProcess();
    _upgradeDeltaTime -= engine::Time().delta;
    _holdDeltaTime -= engine::Time().delta;
}

void EconomyItem::UpgradeProcess() {
    _upgradeDeltaTime = m_UpgradeCycle;
    SetHighlight(false);
    engine::Invoke(_upgradeTask);
}

}  // namespace game
