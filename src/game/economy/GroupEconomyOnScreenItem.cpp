/*
 * Switches a group icon between its open and closed looks and relays its two actions, showing or
 * hiding the group's focus object on the way.
 */
#include "game/economy/GroupEconomyOnScreenItem.h"

#include "engine/ui/Image.h"
#include "game/economy/EconomyOnScreenItem.h"

namespace game {

void GroupEconomyOnScreenItem::Set(const std::string& taskName, engine::Action call, engine::Action back,
                                   engine::Object* groupFocus) {
    _groupFocus = groupFocus;
    _confirmAction = std::move(call);
    _backAction = std::move(back);
    EconomyOnScreenItem::ShowIcon(m_Icon, taskName);
}

void GroupEconomyOnScreenItem::Selected(bool on) {
    engine::SetActive(m_Selected, on);
    engine::SetActive(m_Deselected, !on);
}

void GroupEconomyOnScreenItem::Clicked() {
    // The focus object is on before the action runs, so the action can rely on it being active.
    engine::SetActive(_groupFocus, true);
    engine::Invoke(_confirmAction);
}

void GroupEconomyOnScreenItem::Back() {
    // Goes off first, in the same order as in Clicked.
    engine::SetActive(_groupFocus, false);
    engine::Invoke(_backAction);
}

}  // namespace game
