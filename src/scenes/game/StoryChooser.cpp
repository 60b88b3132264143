/*
 * Builds the screen on which the player picks a customer's story. A row of tiles at the bottom,
 * one for each entry of the database's customer list, reports presses to the StoryMenu, while the
 * large card above shows the texts, picture and marks whose handles the menu receives. The tiles
 * keep no selection of their own: they ask the menu each frame who is chosen. The order of the
 * list sets both the order of the tiles and which customer precedes which.
 */
#include "game/activities/story/StoryMenu.h"
#include "game/content/DatabaseManager.h"
#include "game/content/MainDatabase.h"
#include "game/ui/MenuManager.h"
#include "scenes/game/StoryParts.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

// A customer's button. Her name and picture come from her chapter, which is not loaded when the scene is built.
class CustomerTile final : public engine::Component {
public:
    std::string customer;
    engine::Handle<game::StoryMenu> menu;
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Image> portrait;
    engine::Handle<engine::Object> selected;

private:
    // Looks the chapter up on activation. Without info the tile shows "?" and no picture. The name
    // is also the sprite's file name, so changing how a customer is called needs a picture to
    // match.
    void Activated() override {
        const auto info = game::MainDatabase::GetInfo(customer);
        name->SetText(info ? info->Name() : "?");
        portrait->SetSprite(info ? engine::LoadSprite("Sprites/Avatars/NPC/Happy/" + info->Name()) : nullptr);
    }
    // Polling means that the menu needn't tell the old and the new tile about a change.
    void FrameStep() override { selected->SetActive(menu->ChosenCustomer() == customer); }
};

void AddTile(Widget row, game::StoryMenu& menu, const std::string& customer, const std::string& previous) {
    const Widget card = Card(row, "Story" + customer).Centre(310, 350);
    // The id is captured by value, since the parameter is a reference that the click handler may
    // outlive. The menu is captured by reference and has to live as long as the card.
    card.OnClick(menu, [&menu, customer] { menu.StoryItemClicked(customer); });
    // The bottom margin of 92 leaves room for the name, which takes 60 units starting 22 up and so
    // ends at 82.
    const Widget frame = Panel(card, "Frame", Theme::Blush, 26).Fill(16, 16, 16, 92);

    auto& tile = card.Add<CustomerTile>();
    tile.customer = customer;
    tile.menu = menu;
    tile.portrait = Picture(frame, "Portrait");
    tile.name = Label(card, "Name", "", 42).Bottom(22, 60, 16).OneLine();
    // The negative margin sets the frame 10 units outside the card, where its border of 10
    // surrounds the tile without covering it.
    tile.selected = Panel(card, "Selected", engine::Color(0), Theme::Radius + 8).Fill(-10).Border(10, Theme::Pink);

    const Widget lock = Panel(frame, "Lock", Theme::Glass, 26);
    Picture(lock, "Icon", "🔒").Centre(110, 110);
    // The menu gets the lock together with the id of the customer before, which is empty for the
    // first tile.
    menu.storyItemsLock[customer] = {lock, previous};
}

Widget AddMark(Widget card, std::string name, std::string text, engine::Color color) {
    const Widget mark = Group(card, std::move(name));
    Tag(mark, "Tag", std::move(text), color, 36).TopLeft(50, 50, 290, 72);
    return mark;
}

void AddDetail(Widget screen, game::StoryMenu& menu) {
    const Widget card = Card(screen, "Detail").Fill(50, 200, 50, 470);
    const Widget frame = Panel(card, "Frame", Theme::Blush, 0).Fill(24, 24, 24, 470).ClipChildren();
    menu.m_StoryAvatar = Picture(frame, "Portrait").Cover();
    menu.m_StoryName = Label(card, "Name", "", Theme::TitleText, Theme::Pink).Bottom(370, 86, 40).OneLine();
    menu.m_StoryDetail = Label(card, "Description", "").Bottom(196, 170, 60);
    TextButton(card, "Play", "Play")
        .BottomCentre(46, 560, Theme::ButtonHeight)
        .OnClick(menu, &game::StoryMenu::StoryItemConfirm);

    // The three marks share one corner, so they are meant to be shown one at a time; the menu
    // holds a handle to each.
    menu.m_StoryInprogress = AddMark(card, "InProgress", "In progress", Theme::Violet);
    menu.m_StoryComplete = AddMark(card, "Complete", "Complete", Theme::Green);
    const Widget locked = AddMark(card, "Locked", "Locked", Theme::SoftInk);
    // Has the same placement as the Play button, so that it covers it while the Locked mark is
    // shown. Move the two together.
    const Widget cover = Card(locked, "Cover", Theme::Disabled).BottomCentre(46, 560, Theme::ButtonHeight);
    Label(cover, "Text", "Not unlocked yet", 42).Fill(20, 0, 20, Theme::Edge);
    menu.m_StoryLocked = locked;
}

}  // namespace

void BuildStoryChooser(const GameSceneParts& parts) {
    const Widget screen = Blocker(parts.screens, "Stories", Theme::Tray).Gradient(engine::Rgb(0xe6d5f2)).Hidden();
    auto& menu = AddMenu<game::StoryMenu>(screen, Clips::FadeIn(), Clips::FadeOut());
    parts.menus.storyMenu = menu;

    Label(screen, "Title", "Stories", 76).Top(50, 120, 200);
    CloseButton(screen).TopRight(50, 55, 110, 110).AsBack().OnClick(menu, &game::StoryMenu::OnBack);
    AddDetail(screen, menu);

    const Widget row = Group(screen, "Customers").Bottom(70, 350, 50).Row(25);
    std::string previous;
    // For customers a, b and c the tiles get "", a and b as their predecessor.
    for (const std::string& customer : parts.Manager<game::DatabaseManager>().m_customers) {
        AddTile(row, menu, customer, previous);
        previous = customer;
    }
}

}  // namespace scenes
