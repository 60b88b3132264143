/*
 * Builds the three shopping tabs in the tray, makeup, dress-up and home, and ties each to its
 * room. A tab is an economy database with a list of cards and a layer of icons over the room; all
 * three draw on the same templates. The room manager's focusing data links a room to its database,
 * list and icons. The room input and the models of the visitor and the phone are set up here as
 * well, and BuildLiveStream later takes the phone from the room manager.
 */
#include "scenes/economy/Catalogues.h"

#include <vector>

#include "engine/graphics/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollRectSingleTouch.h"
#include "game/core/GameManager.h"
#include "game/economy/DressupDatabase.h"
#include "game/economy/HomeDatabase.h"
#include "game/economy/MakeupDatabase.h"
#include "game/room/InputHandler.h"
#include "game/room/RoomManager.h"
#include "game/services/SoundHandler.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/economy/CardRows.h"
#include "scenes/economy/ChangeIconTemplates.h"
#include "scenes/economy/IconClearance.h"
#include "scenes/economy/TaskCard.h"
#include "scenes/kit/Kit.h"

namespace scenes {

using game::Room;
using enum game::VISIBLE_GROUP_TYPE;

namespace {

// Refers to the scene's templates without owning them. They are made once and shared by all the
// tabs.
struct Templates {
    engine::Object& card;
    engine::Object& icon;
    engine::Object& groupIcon;
};

// Answers the list's root. The tab's own object never hides, or its delayed calls would be dropped.
Widget AddCardList(const GameSceneParts& parts, game::EconomyDatabase& tab) {
    // There are two levels on purpose: the list is switched with its room, while the view inside
    // it follows the visibility groups.
    const Widget list = Group(tab.Owner(), "List").Hidden();
    const Widget view = parts.AddGroupMember(list, "Cards", {cut_scene, group_item});
    const Widget note = Group(view, "Empty").Top(120, 200, Theme::Margin).Playing(Clips::FadeIn(0.6f)).Hidden();
    Picture(note, "Picture", "💖").TopCentre(0, 100, 100);
    Label(note, "Text", "All done here. Looking lovely!", Theme::BodyText, Theme::SoftInk).Bottom(10, 60);

    // The width starts at zero because CardRows sets it to fit the cards. With the pivot on the
    // left edge, the content grows to the right.
    const Widget content = Group(view, "Content").Width(0).Pivot(0, 0.5f);
    content.Add<CardRows>().emptyNote = note;
    tab.m_content = content;
    tab.m_scroll = view.Add<engine::ScrollRectSingleTouch>();
    tab.m_scroll->content = content;
    return list;
}

// What lies over the room beside her: the offers and boost timers at the sides and above the tray, the money button
// and the mail. Not the chat, whose column would push the icons at her feet far up her clothes on a short screen.
std::vector<engine::Handle<engine::Rect>> SideButtons() {
    // The function itself is handed to KeepIconsClearOf. Whenever it runs, the hub must already
    // have its menu manager with both menus in place.
    const game::MenuManager& menus = game::Hub().MenuManager();
    const game::HeadMenu& head = *menus.headMenu;
    const game::MakeoverMenu& main = *menus.makeoverMenu;
    std::vector<engine::Handle<engine::Rect>> buttons;
    // An entry that is null is skipped. _x2Offer and m_MailButton are followed to another object
    // first, so those two must be set.
    for (engine::Object* button :
         {head._randomOffer.Get(), head._x2Offer->Parent(), head._x2.Get(), main._autoTapOfferTrans.Get(),
          main._autoTap.Get(), main.m_MoneyClick.Get(), &main.m_MailButton->Owner()})
        if (button) buttons.emplace_back(engine::RectOf(*button));
    return buttons;
}

// Answers the layer that is shown with the room.
Widget AddIconLayer(const GameSceneParts& parts, game::EconomyDatabase& tab, const std::string& name) {
    const Widget layer = Group(parts.changeIcons, name + "Icons").Hidden();
    // As with the cards, the outer layer goes with the room and the inner one with the visibility
    // group. The icons live in the inner one.
    engine::Object& content = parts.AddGroupMember(layer, "Icons", {cut_scene});
    FadeIconsWithView(content, tab);
    KeepIconsClearOf(content, SideButtons);
    tab.m_icons.m_iconOnscreenContent = content;
    return layer;
}

// The type parameter only decides which database is created; everything after that goes through
// the base class.
template <class Tab>
void AddTab(const GameSceneParts& parts, const Templates& templates, Room room) {
    const std::string name(game::RoomName(room));
    game::EconomyDatabase& tab = Group(parts.tray, name + "Tab").Add<Tab>();
    tab.m_cardTemplate = templates.card;
    tab.m_icons.m_iconOnscreenTemplate = templates.icon;
    tab.m_icons.m_iconGroupOnscreenTemplate = templates.groupIcon;
    // Only the home tab has this set; makeup and dress-up leave it off.
    tab.m_icons.m_groupItemUnlock = room == Room::Home;

    // The room must already have an entry in the room manager, as the result is dereferenced at
    // once.
    game::FocusingData& focusing = *parts.Manager<game::RoomManager>().Focusing(room);
    focusing.database = tab;
    focusing.economy = AddCardList(parts, tab);
    focusing.onScreenIcon = AddIconLayer(parts, tab, name);
}

// Puts the input and its tap sound on the same object, so a click in the room is heard without
// further wiring.
void AddRoomInput(engine::Object& layer) {
    auto& input = layer.Add<game::InputHandler>();
    input.m_clickSupport = true;
    input.m_RotationSpeed = 0.7f;
    input.onClick.Add(layer.Add<game::SoundHandler>(game::SOUND_PLAY::CLICKED, "tap", 0.5f),
                      &game::SoundHandler::ButtonClicked);
}

// Loads the model beneath a template of the same name and answers the child, not the holder. The
// model's root must bear that name, or there is no child to return.
engine::Object& AddModelTemplate(engine::Scene& scene, const std::string& name, std::string_view path) {
    engine::Object& holder = scene.AddTemplate(name);
    engine::LoadModel(path, holder);
    return *holder.Child(name);
}

void SetUpRooms(game::RoomManager& rooms, engine::Scene& scene) {
    for (game::FocusingData& room : rooms.cameraFocusing) {
        // The main view has no corner of its own and borrows that of Home, so both get the same
        // archiveName.
        const Room corner = room.room == Room::Main ? Room::Home : room.room;
        room.archiveName = {std::string(game::RoomName(corner)) + "Corner"};
        // Tests the room itself, not the borrowed corner, so the main view can be dragged although
        // Home cannot.
        room.dragSupport = room.room != Room::Home;
    }
    rooms.m_npcObject = AddModelTemplate(scene, "NPC", "models/common/npc.json");
    rooms.m_phoneObject = AddModelTemplate(scene, "Phone", "models/common/phone.json");
}

}  // namespace

// The templates come first because every tab stores references to them.
void BuildCatalogues(const GameSceneParts& parts) {
    const Templates templates{AddTaskCardTemplate(parts.scene), AddChangeIconTemplate(parts.scene),
                              AddGroupIconTemplate(parts.scene)};
    AddTab<game::MakeupDatabase>(parts, templates, Room::Makeup);
    AddTab<game::DressupDatabase>(parts, templates, Room::Dressup);
    AddTab<game::HomeDatabase>(parts, templates, Room::Home);
    AddRoomInput(parts.roomInput);
    SetUpRooms(parts.Manager<game::RoomManager>(), parts.scene);
}

}  // namespace scenes
