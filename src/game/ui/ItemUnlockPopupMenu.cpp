/*
 * Lists items in rows copied from a template and runs the caller's action when the player goes
 * back. _isShow is raised by MoveOnscreen and lowered by OnBack, and each does nothing in the
 * wrong state.
 */
#include "game/ui/ItemUnlockPopupMenu.h"

#include "game/content/Dataset.h"
#include "game/economy/EconomyItem.h"

namespace game {

// Rows are reused and never removed: 3 items after 5 leave the last two rows switched off.
void ItemUnlockPopupMenu::ShowItem(const Items& items) {
    while (_lstItem.size() < items.size()) _lstItem.emplace_back(m_itemTemplate->Copy(*m_content).Get<EconomyItem>());
    for (size_t i = 0; i < _lstItem.size(); ++i) {
        _lstItem[i]->Owner().SetActive(i < items.size());
        if (i < items.size()) _lstItem[i]->Set(items[i]->GetInfoDatabase().Name());
    }
}

void ItemUnlockPopupMenu::Set(const Items& items, engine::Action onConfirm) {
    ShowItem(items);
    _onConfirm = std::move(onConfirm);
}

void ItemUnlockPopupMenu::MoveOnscreen(bool autokill) {
    if (_isShow) return;
    PopupMenu::MoveOnscreen(autokill);
    _isShow = true;
    PlayCountDownHide();
}

void ItemUnlockPopupMenu::OnBack() {
    if (!_isShow || !AcceptsInput()) return;
    // Lowered first, so a second press during the exit does not run the action again.
    _isShow = false;
    MoveOffscreen();
    engine::Invoke(_onConfirm);
}

}  // namespace game
