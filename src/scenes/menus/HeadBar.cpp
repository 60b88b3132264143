/*
 * Builds the top of the game screen: money, gems, the milestone track, the side buttons and the
 * timed offers. BuildHeadBar adds the HeadMenu to the bar first, and each helper then creates
 * widgets and stores them in its fields, so the menu can update them later. The two coin and gem
 * anchors go to the MenuManager instead. Side buttons and offers share one group tied to cut_scene
 * and group_item, while the money pill, gem pill and milestones hang on the bar itself.
 */
#include "game/ui/HeadMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"
#include "scenes/menus/OfferWidgets.h"

namespace scenes {

namespace {

using enum game::VISIBLE_GROUP_TYPE;
using game::HeadMenu;

// Money, gems, settings button and emblem share this line and height. The emblem is inset by 6 on
// every side: 96 wide within the button's 108 and 100 high within 112, so the button covers it.
constexpr float Top = 32;
constexpr float Height = 112;
constexpr float GemsWidth = 290;

void AddMoney(Widget bar, HeadMenu& head, game::MenuManager& menus) {
    const Widget pill = Pill(bar, "Money").TopLeft(160, Top, 576, Height);
    menus.m_moneyAnchor = Picture(pill, "Icon", "💰").TopLeft(20, 14, 76, 76).WithClip(Clips::Pop(1.3f));
    head._moneyValue = Label(pill, "Value", "", Theme::LargeText).TopLeft(108, 8, 240, 88).AlignLeft().OneLine();
    head._moneySecondValue =
        Label(pill, "Income", "", 34, Theme::GreenInk).TopRight(28, 8, 194, 88).AlignRight().OneLine();

    // The menu gets both ends of a press rather than a finished click, so it can judge the press
    // itself.
    auto& cheatGesture = pill.Add<engine::EventTrigger>();
    cheatGesture.onPointerDown.Add(head, &HeadMenu::OnPointerDown);
    cheatGesture.onPointerUp.Add(head, &HeadMenu::OnPointerUp);
}

void AddGems(const GameSceneParts& parts, HeadMenu& head) {
    const Widget pill = Pill(parts.headBar, "Gems").TopRight(Theme::Margin, Top, GemsWidth, Height);
    head._gemGroup = pill;
    parts.menus.m_gemAnchor = Picture(pill, "Icon", "💎").TopLeft(22, 18, 68, 68).WithClip(Clips::Pop(1.3f));
    // The insets clear the neighbours: the icon ends at 22 + 68 = 90, before 96, and the plus
    // reaches 20 + 58 = 78 from the right, within 84.
    head._gemValue = Label(pill, "Value", "0", Theme::LargeText).Fill(96, 8, 84, 16).OneLine();

    // The visibility group holds the shop button alone, so the gem count does not depend on it.
    const Widget shop = Group(parts.AddGroupMember(pill, "Buttons", {cut_scene, group_item}), "ShopButton");
    const Widget plus = Disc(shop, "Plus", Theme::Green).TopRight(20, 23, 58, 58);
    Disc(plus, "Across", Theme::White).Centre(30, 8);
    Disc(plus, "Down", Theme::White).Centre(8, 30);
    shop.OnClick(head, &HeadMenu::GemClicked);
}

// A segment carries a medal for each catalogue, of which the head bar shows one, and the one for being done.
engine::Object& AddSegmentTemplate(engine::Scene& scene) {
    const Widget segment = Widget(scene.AddTemplate("Milestone")).Width(100);
    Panel(segment, "Split", engine::Rgb(0x4a2545, 0.14f), 2).MidLeft(-2, 4, 24);
    // Medals are stacked in the same place and start hidden, so a copy of the segment shows none
    // until one is chosen by name.
    const auto medal = [&](const char* name, std::string_view picture, engine::Color rim) {
        const Widget disc = Disc(segment, name, Theme::White).Centre(68, 68).Border(4, rim).Hidden();
        Picture(disc, "Icon", picture).Fill(12);
        return disc;
    };
    medal("Makeup", "💄", Theme::Track);
    medal("Cloth", "👗", Theme::Track);
    medal("Room", "🛋️", Theme::Track);
    medal("Done", "⭐", Theme::Gold).Playing(Clips::Pop(1.6f));
    return segment;
}

void AddMilestones(const GameSceneParts& parts, HeadMenu& head) {
    const Widget track = Disc(parts.headBar, "Milestones", Theme::White).Top(176, 46, Theme::Margin);
    const Widget fill = FillBar(track, "Progress", Theme::Pink).Fill(7);
    // Starts empty. The segments below use the same inset of 7, so their edges and the fill are
    // measured over the same width.
    fill.Get<engine::Image>().SetFillAmount(0);
    head._userProgress = fill;
    head._milestoneContent = Group(track, "Segments").Fill(7).Row(0, engine::Layout::Align::Start);
    // The template belongs to the scene and not to the track, so the row starts without segments.
    head._milestonePrefab = AddSegmentTemplate(parts.scene);
}

void AddButtons(Widget buttons, HeadMenu& head) {
    IconButton(buttons, "SettingButton", "⚙️")
        .TopLeft(Theme::Margin, Top, 108, Height)
        .OnClick(head, &HeadMenu::SettingClicked);

    const auto column = [&](int row, const char* name, std::string_view picture, void (HeadMenu::*clicked)()) {
        // Rows 0, 1 and 2 start at 256, 392 and 528. With buttons 122 high, a step of 136 leaves a
        // gap of 14.
        const float y = 256 + 136 * static_cast<float>(row);
        return IconButton(buttons, name, picture).TopRight(Theme::Margin, y, 116, 122).OnClick(head, clicked);
    };
    const Widget missions = column(0, "MissionButton", "📋", &HeadMenu::MissionClicked);
    head._mission = missions;
    head._notification = Badge(missions, "Badge").Hidden();
    const Widget epics = column(1, "EpicButton", "⭐", &HeadMenu::EpicUpgradeClicked);
    // Despite their names, _gemRect and _gemNotification belong to the epic upgrade button and
    // have nothing to do with the gem pill.
    head._gemRect = epics;
    head._gemNotification = Badge(epics, "Badge").Hidden();
    column(2, "StoryButton", "📖", &HeadMenu::StoryClicked);
}

Widget WithWindowBar(Widget offer) {
    ProgressBar(offer, "Window", Theme::Pink, Theme::White).Bottom(-18, 12, 20);
    return offer;
}

void AddOffers(Widget buttons, HeadMenu& head) {
    // Set before the button is built, because its glow starts in the first of these colours.
    head._randomColorStart = engine::Rgb(0xb9f2d3);
    head._randomColorTarget = engine::Rgb(0xffb8c6);
    const Widget money = WithWindowBar(OfferButton(buttons, "RandomOffer", "💸", "", head._randomColorStart));
    head._randomOffer =
        money.TopLeft(Theme::Margin, 340, OfferSize, OfferSize).OnClick(head, &HeadMenu::RandomOfferClicked);
    // OfferButton names its coloured panel "Glow"; renaming it there breaks this lookup.
    head._random = money.Child("Glow");

    // The story reveals the slot; the offer within comes and goes on its countdown.
    const Widget slot = Group(buttons, "X2Offer").TopLeft(Theme::Margin, 536, OfferSize, OfferSize);
    const Widget boost = WithWindowBar(OfferButton(slot, "Offer", "🚀", "Income x2", engine::Rgb(0xffe9a8)));
    head._x2Offer = boost.OnClick(head, &HeadMenu::X2OfferClicked);
    head.m_rwX2ShowCountdown = true;

    // The timer is centred on the height of the offer slot: 536 + (160 - 60) / 2 = 586. It is a
    // sibling of the slot, so hiding the offer does not hide the timer.
    const Widget timer = BoostTimer(buttons, "X2Timer", "🚀").TopLeft(Theme::Margin, 586, 180, 60);
    head._x2 = timer;
    head._remaining = timer.Child("Time");
}

}  // namespace

void BuildHeadBar(const GameSceneParts& parts) {
    auto& head = parts.headBar.Add<HeadMenu>();
    parts.menus.headMenu = head;

    // Keeps the row whole while a cut scene has taken the settings button away.
    const Widget emblem = Card(parts.headBar, "Emblem").TopLeft(Theme::Margin + 6, Top + 6, 96, Height - 12);
    Picture(emblem, "Icon", "💖").Fill(18, 14, 18, 22);

    AddMoney(parts.headBar, head, parts.menus);
    AddGems(parts, head);
    AddMilestones(parts, head);
    const Widget buttons = parts.AddGroupMember(parts.headBar, "Buttons", {cut_scene, group_item});
    AddButtons(buttons, head);
    AddOffers(buttons, head);
}

}  // namespace scenes
