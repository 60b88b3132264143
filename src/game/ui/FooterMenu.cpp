/*
 * Turns taps on the tabs into room changes and passes the mail badge's state on to the makeover
 * screen. Catalogue tabs first ask the room manager whether their room is locked, while the main
 * tab goes straight to Enter.
 */
#include "game/ui/FooterMenu.h"

#include "game/core/GameManager.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

namespace {

void Enter(Room room) {
    // A tap on the tab of the current room changes nothing.
    if (Hub().RoomManager().IsRoom(room)) return;
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::home, room == Room::Main, true, true);
    Hub().RoomManager().RoomChanged(room);
}

}  // namespace

void FooterMenu::MakeupClicked() {
    CatalogueClicked(Room::Makeup);
}

void FooterMenu::DressupClicked() {
    CatalogueClicked(Room::Dressup);
}

void FooterMenu::HomeClicked() {
    CatalogueClicked(Room::Home);
}

void FooterMenu::MainClicked() {
    Hub().GameAnalyticsManager().RoomTabChoose(Room::Main, true);
    Enter(Room::Main);
}

void FooterMenu::CatalogueClicked(Room room) {
    const bool locked = Hub().RoomManager().RoomLocked(room);
    // A tap on a locked tab is still reported, as false, before it is ignored.
    Hub().GameAnalyticsManager().RoomTabChoose(room, !locked);
    if (!locked) Enter(room);
}

void FooterMenu::ShowMail(bool value) {
    engine::SetActive(m_MailNotification, value);
    if (MakeoverMenu* screen = Hub().MenuManager().makeoverMenu) screen->ShowMailButton(value);
}

}  // namespace game
