/*
 * Builds the bar of room buttons along the bottom and joins it to the menus and the room manager.
 * BuildFooter adds the FooterMenu first, because the buttons send their clicks to it.
 * AddRoomButton then makes one button with its unlocked, selected, locked and notification looks,
 * of which just the unlocked one starts visible. The room manager must already have an entry for
 * these four rooms, since the result of Focusing is dereferenced unchecked.
 */
#include "game/room/RoomManager.h"
#include "game/ui/FooterMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"

namespace scenes {

namespace {

using game::FooterMenu;
using game::Room;

Widget AddRoomButton(Widget row, Room room, std::string_view picture, const std::string& caption) {
    const Widget button = Group(row, std::string(game::RoomName(room)) + "Button").Clickable("swish");
    // The caption is repeated in each of the three looks, in that look's colour, so switching
    // looks needs no recolouring. The lambda holds the caption by reference and must not outlive
    // this call.
    const auto label = [&](Widget parent, engine::Color color) {
        Label(parent, "Text", caption, 34, color).Bottom(10, 44, 10).OneLine();
    };
    label(Group(button, "Unlocked"), Theme::Ink);

    const Widget selected = Panel(button, "Selected", Theme::Pink, 40).Playing(Clips::SpringIn()).Hidden();
    label(selected, Theme::White);
    Disc(selected, "Halo", engine::Color(1, 1, 1, 0.3f)).TopCentre(6, 94, 94);
    // Added after the highlight and before the lock, so the picture lies over the one and under
    // the other.
    button.Get<engine::Button>().face = Picture(button, "Icon", picture).TopCentre(14, 78, 78);

    const Widget locked = Group(button, "Locked").Hidden();
    label(locked, Theme::SoftInk);
    Picture(locked, "Lock", "🔒").TopCentre(48, 48, 48).Shift(36, 0);
    Badge(Group(button, "Notification").TopCentre(18, 120, 60).Hidden(), "Badge");
    return button;
}

}  // namespace

void BuildFooter(const GameSceneParts& parts) {
    auto& footer = parts.footer.Add<FooterMenu>();
    parts.menus.footerMenu = footer;
    parts.AddToGroup(game::VISIBLE_GROUP_TYPE::cut_scene, parts.footer);
    parts.AddToGroup(game::VISIBLE_GROUP_TYPE::group_item, parts.footer);

    const Widget bar = Panel(parts.footer, "Bar", Theme::White, 0).Bottom(0, 176).Blocking();
    const Widget row = Group(bar, "Rooms").Fill(20, 12, 20, 12).Row(20).ShareEqually();
    const auto add = [&](Room room, std::string_view picture, const char* caption, void (FooterMenu::*clicked)()) {
        const Widget button = AddRoomButton(row, room, picture, caption).OnClick(footer, clicked);
        parts.Manager<game::RoomManager>().Focusing(room)->selected = button;
        return button;
    };
    add(Room::Makeup, "💄", "Makeup", &FooterMenu::MakeupClicked);
    add(Room::Dressup, "👗", "Clothes", &FooterMenu::DressupClicked);
    // Captions and room names cross here: Room::Home is shown as "Room", while Room::Main is shown
    // as "Home".
    add(Room::Home, "🛋️", "Room", &FooterMenu::HomeClicked);
    const Widget livingRoom = add(Room::Main, "🏠", "Home", &FooterMenu::MainClicked);
    footer.m_MailNotification =
        Picture(livingRoom, "Mail", "💌").TopRight(20, 0, 64, 64).Playing(Clips::Wiggle()).Hidden();
}

}  // namespace scenes
