/*
 * Fills the donation card and leaves its accept action to ConfirmPopupMenu; the time has its own
 * setter because the countdown keeps rewriting it.
 */
#include "game/activities/live/DonatePopupMenu.h"

#include "engine/ui/Text.h"

namespace game {

void DonatePopupMenu::Set(std::string_view name, std::string_view money, bool ads, engine::Action ok) {
    m_name->SetText(name);
    m_money->SetText(money);
    engine::SetActive(m_ads, ads);
    ConfirmPopupMenu::Set(std::move(ok), {});
}

void DonatePopupMenu::UpdateTimeRemaining(std::string_view time) {
    m_time->SetText(time);
}

}  // namespace game
