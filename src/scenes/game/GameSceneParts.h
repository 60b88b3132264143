#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/Scene.h"
#include "game/ui/VisibleGroupType.h"

namespace game {
class MenuManager;
}

// The map of the game screen, in canvas units: 1080 wide and 1920 or more high. x runs from the left edge; "top" and
// "bottom" say which edge y is measured from. The customer's face (x 260..820, top 260..800) stays free.
//
//   head bar          x   30..1050   top     30..146    settings, money and income, gems
//   milestone bar     x   30..1050   top    166..230
//   LIVE and viewers  x   30..400    top    256..316
//   left column       x   30..190    top    340..500    instant-money offer
//                                    top    520..700    double-income offer and its timer
//                                    top    720..840    trivia button
//   right column      x  934..1050   top    256..644    missions, epics, story
//                                    top    664..780    mail button
//   toasts            x  400..920    top    250..400    beside the LIVE badges, not on them
//   comments          x   24..620    bottom 750..1060   also the donation card and the reply prompt
//   above the tray, moving with it (bottom 626..806 in the interface view):
//                     x   30..180 speed toggle, 420..660 slider handle, 690..840 auto-tap, 870..1050 money button
//   card tray         x    0..1080   bottom 176..612    0 high in the full view, up to bottom 920 in the mini view
//   footer            x    0..1080   bottom   0..176
namespace scenes {

// The order of the canvases. A minigame's own canvas lies between the screens and the popups.
inline constexpr int ScreensSortOrder = 0;
inline constexpr int MinigameSortOrder = 10;
inline constexpr int PopupsSortOrder = 20;

// What every builder of the game scene gets. The layers fill the screen and are listed in drawing order.
struct GameSceneParts {
    engine::Scene& scene;
    engine::Object& hub;  // already carries the hub and its 18 managers: see Manager()
    game::MenuManager& menus;
    engine::Object& canvas;  // "Menus"

    engine::Object& roomInput;
    engine::Object& changeIcons;
    engine::Object& liveStream;
    engine::Object& mainScreen;  // carries the MakeoverMenu
    engine::Object& tray;        // inside the main screen; the room-view slider sets its height. Holds the tabs.
    engine::Object& headBar;
    engine::Object& footer;
    // Flying coins and gems (MenuManager::m_pooling, its child "Flights"), and over them the toasts of what was
    // claimed. They lie over the head bar that they fly to, but under whatever opens after them, so that they never
    // cover a popup's text or buttons.
    engine::Object& effects;
    engine::Object& screens;  // settings, story chooser
    // A minigame's canvas is drawn here.
    engine::Object& popups;
    engine::Object& dialogue;
    engine::Object& storyScreens;
    engine::Object& clickZone;
    engine::Object& overlay;      // the frame rate, over everything but a screen that hides the game
    engine::Object& lockScreen;   // inactive
    engine::Object& loadingRoom;  // "LoadingRoom", inactive
    engine::Object& houseAd;

    template <class T>
    T& Manager() const {
        return *hub.Get<T>();
    }

    // Showing a group activates every member. So whatever the rules show and hide by themselves is never a member,
    // but a child of one; and the home group gets members of its own.
    void AddToGroup(game::VISIBLE_GROUP_TYPE type, engine::Object& member) const;
    // A new child that fills `parent` and is a member of these groups.
    engine::Object& AddGroupMember(engine::Object& parent, std::string name,
                                   std::initializer_list<game::VISIBLE_GROUP_TYPE> types) const;
};

}  // namespace scenes
