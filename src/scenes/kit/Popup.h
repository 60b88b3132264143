#pragma once

#include <string>

#include "scenes/kit/Widgets.h"

namespace game {
class AdsPopupMenu;
class Menu;
}  // namespace game

namespace scenes {

struct PopupStyle {
    std::string title;  // on a ribbon over the card's top edge; no ribbon without one
    engine::Vec2 size{900, 900};
    engine::Color color = Theme::Pink;  // of the ribbon
    bool closeButton = false;           // it is the back key's too; wire it with OnClick
};

// A card that springs in over a dimmed and blocked screen. It starts hidden.
//     auto popup = Popup(layer, "Missions", {.title = "Missions", .size = {960, 1400}, .closeButton = true});
//     auto& menu = AddMenu<game::MissionPopupMenu>(popup);
//     popup.Close().OnClick(menu, &game::MissionPopupMenu::OnBack);
struct PopupParts {
    Widget root;
    Widget dimmer;  // "Dimmer": give it an OnClick for tap-to-continue
    Widget card;    // "Card"
    Widget body;    // "Card/Inside": the card within its margins (50 a side), below the ribbon (100 from the top)

    Widget Title() const { return card.Child("Ribbon/Text"); }
    Widget Close() const { return card.Child("Close"); }
};
PopupParts Popup(Widget parent, std::string name, const PopupStyle& style);

// Lets `menu` move on and off screen with these clips.
void AnimateMenu(game::Menu& menu, engine::ClipRef in, engine::ClipRef out);
void AnimateMenu(game::Menu& menu, const PopupParts& popup);

template <class T>
T& AddMenu(const PopupParts& popup) {
    T& menu = popup.root.Add<T>();
    AnimateMenu(menu, popup);
    return menu;
}
template <class T>
T& AddMenu(Widget root, engine::ClipRef in, engine::ClipRef out) {
    T& menu = root.Add<T>();
    AnimateMenu(menu, std::move(in), std::move(out));
    return menu;
}

// "Claim" beside "Watch" (the video's double), each with its amount, along the bottom of `parent`. It fills the
// menu's reward, rewardAvailable, rewardUnavailable, m_rewardValue, m_rewardExtraValue and btnBack; wire the clicks.
struct RewardButtons {
    static constexpr float Height = 170;
    Widget claim;
    Widget watch;
};
RewardButtons AddRewardButtons(Widget parent, game::AdsPopupMenu& menu, std::string factor = "x2");

}  // namespace scenes
