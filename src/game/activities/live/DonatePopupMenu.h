/*
 * Declares a confirm popup with a viewer's name, a sum and a time; GameLiveManager fills it once
 * per offer and then refreshes the time alone.
 */
#pragma once

#include "game/ui/ConfirmPopupMenu.h"

namespace game {

// The card of a viewer's donation.
class DonatePopupMenu : public ConfirmPopupMenu {
public:
    void Set(std::string_view name, std::string_view money, bool ads, engine::Action ok);
    void UpdateTimeRemaining(std::string_view time);

    engine::Handle<engine::Text> m_name;
    engine::Handle<engine::Text> m_money;
    engine::Handle<engine::Text> m_time;
    engine::Handle<engine::Object> m_ads;
};

}  // namespace game
