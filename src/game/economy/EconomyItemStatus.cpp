/*
 * Puts the card into one of its statuses and shows the parts that belong to it. Each status setter
 * stores the new status before it touches the buttons, because ShowStatusButton finds its button
 * by the stored status and the generator loop takes its pause from it. The plain buy button and
 * the status buttons stand in for each other. A completed card also drops its press action and
 * starts to hide.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Dataset.h"
#include "game/economy/EconomyItem.h"

namespace game {

using engine::SetActive;

namespace {

// Indexed by the value of Status, so the order has to follow the enum. The scene's status buttons
// carry these names.
constexpr std::string_view StatusNames[] = {"None", "Locked", "Unlocked", "Free", "Finish", "Complete"};
// Indexed by the value of UnlockType; the first entry doubles as the fallback look.
constexpr std::string_view UnlockNames[] = {"Free", "Ads", "SoftCurrency", "HardCurrency"};

// A type for which the button has no look of its own looks free, as it behaves.
void ShowUnlockType(engine::Object* button, UnlockType type) {
    if (!button) return;
    const auto index = static_cast<size_t>(type);
    // Both a value past the table and a missing child lead to index 0. A type of value 3 on a
    // button without a "HardCurrency" child therefore shows "Free".
    const bool hasLook = index < std::size(UnlockNames) && button->Child(UnlockNames[index]);
    for (const std::string_view name : UnlockNames)
        SetActive(button->Child(name), name == UnlockNames[hasLook ? index : 0]);
}

}  // namespace

void EconomyItem::SetCurrentStatus(Status status) {
    _currentStatus = status;
    // The highlight belongs to unlocked cards. Leaving that status clears it here, so the other
    // setters need not.
    if (!IsUnlocked()) SetHighlight(false);
    GeneratorEffectPlay(true);
}

// Shows the button that is named as the status in place of all the others, and answers it.
engine::Object* EconomyItem::ShowStatusButton(bool interactable) {
    engine::Object* shown = nullptr;
    m_Task->Owner().SetActive(false);
    for (const auto& button : m_TaskStatus) {
        const bool matches = button->Owner().Name() == StatusNames[static_cast<size_t>(_currentStatus)];
        button->Owner().SetActive(matches);
        if (!matches) continue;
        button->SetInteractable(interactable);
        shown = &button->Owner();
    }
    // Stays null if no button bears the status's name; ShowUnlockType accepts that.
    return shown;
}

void EconomyItem::SetLocked(const std::vector<std::string>& names) {
    SetCurrentStatus(Status::Locked);
    SetActive(m_MainInfo, false);
    ShowStatusButton(false);
    for (size_t slot = 0; slot < m_LockedDependency.size(); ++slot) {
        engine::Object& picture = *m_LockedDependency[slot];
        // The frame is switched, not just the picture. With three slots and one name, the first
        // frame shows and two vanish; names beyond the last slot are not shown.
        picture.Parent()->SetActive(slot < names.size());
        if (slot < names.size()) picture.Get<engine::Image>()->SetSprite(LoadSprite(names[slot]));
    }
}

void EconomyItem::SetUnlocked() {
    SetCurrentStatus(Status::Unlocked);
    SetActive(m_MainInfo, true);
    ShowCost();
    // Only a task at level 1 is pointed out. This comes after the status is set, as SetHighlight
    // reads it.
    SetHighlight(_level == 1);
}

void EconomyItem::SetFree(UnlockType type, double /*cost*/, const std::string& name) {
    SetCurrentStatus(Status::Free);
    SetActive(m_MainInfo, false);
    if (m_FreeTaskName) m_FreeTaskName->SetText(name);
    ShowUnlockType(ShowStatusButton(true), type);
}

void EconomyItem::SetFinish(UnlockType type, double /*cost*/) {
    SetCurrentStatus(Status::Finish);
    SetActive(m_MainInfo, true);
    ShowUnlockType(ShowStatusButton(true), type);
}

void EconomyItem::SetFreeOrFinish(UnlockType type, double cost, const std::string& name, bool fullUpdate) {
    // A full update picks the status: a task with levels becomes Finish, one without becomes Free.
    // Otherwise only the cost below is refreshed, which suits repeated calls during a countdown.
    // The info must have been set before a full update.
    if (fullUpdate && _info->MaxLevel() > 0)
        SetFinish(type, cost);
    else if (fullUpdate)
        SetFree(type, cost, name);
    // Exactly one of the two cost displays is on: the timer above zero, the other at zero or
    // below.
    SetActive(m_MoneyCost, cost <= 0);
    SetActive(m_TimerCost, cost > 0);
    if (cost > 0 && m_TaskAdsTimerCost) m_TaskAdsTimerCost->SetText(std::to_string(engine::TruncateToInt(cost)));
}

void EconomyItem::SetComplete(bool interactable) {
    // A repeated call must not restart the hide delay that is already running.
    if (IsCompleted()) return;
    SetCurrentStatus(Status::Complete);
    SetActive(m_MainInfo, true);
    SetActive(m_MoneyCost, true);
    SetActive(m_TimerCost, false);
    ShowStatusButton(interactable);
    _upgradeTask = nullptr;
    // Needs the Complete status stored above: if the card is switched off during the delay,
    // Deactivated reads it and finishes the hiding.
    PlayHideItem();
}

void EconomyItem::SetInteractable(bool on) {
    // Affordability has no say over a locked card, whose look stays as SetLocked left it.
    if (IsLocked()) return;
    m_Task->SetInteractable(on);
    if (m_upgrade) m_upgrade->SetColor(on ? m_UpgradeInteractable : m_UpgradeUninteractable);
}

void EconomyItem::SetHighlight(bool on) {
    SetActive(m_Highlight, on && !IsCompleted());
}

}  // namespace game
