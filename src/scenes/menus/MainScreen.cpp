/*
 * Builds the lower part of the game screen: a card tray of variable height and the row of buttons
 * that rides on its top edge. It works in two steps. BuildMainScreen adds the MakeoverMenu and the
 * slider and answers the tray; BuildMainScreenControls later fills the button row and needs the
 * menu, the slider and the child names from the first step. Widgets that change during play are
 * stored in the MakeoverMenu.
 */
#include "engine/animation/Animator.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"
#include "scenes/menus/OfferWidgets.h"

namespace scenes {

namespace {

using enum game::VISIBLE_GROUP_TYPE;
using game::MakeoverMenu;

// Has to equal the height of the bar in Footer.cpp, also 176, since the tray stands directly on
// it.
constexpr float FooterHeight = 176;
constexpr float TrayHeight = 436;
constexpr float TallTrayHeight = 744;
constexpr float AboveTray = 16;

engine::ControllerRef GripController() {
    engine::AnimatorController::State held;
    // The clip has a single key, so it is a pose and the controller's fade supplies the movement.
    // The track finds its target by the name "Knob", which AddGrip gives the disc.
    held.clip = engine::MakeClip({.name = "Held", .length = 1, .tracks = {{"Knob", "stretch", {{0, 1.3f}}}}});
    held.when = {{"isHold", 1}};
    engine::AnimatorController controller;
    controller.layers.push_back({.states = {held}, .fade = 0.1f});
    return std::make_shared<engine::AnimatorController>(std::move(controller));
}

void AddGrip(Widget parent, MakeoverMenu& menu) {
    const Widget grip = Group(parent, "Grip").BottomCentre(0, 240, Theme::TouchTarget);
    const Widget tab = Group(grip, "Tab").Bottom(-1, 44).ClipChildren();
    // The plate reaches 44 below the tab, which clips it. Its lower corners are cut away, so the
    // tab looks rounded at the top and joined to the tray below.
    Panel(tab, "Plate", Theme::Tray, 40).Fill(20, 0, 20, -44);
    Disc(tab, "Knob", engine::Rgb(0xd9b3cb)).Centre(96, 12).Shift(0, -2);
    grip.Add<engine::Animator>(GripController());

    auto& trigger = grip.Add<engine::EventTrigger>();
    trigger.kind = engine::ControlKind::Slider;
    trigger.onPointerDown.Add(menu, &MakeoverMenu::OnPointerDown);
    trigger.onPointerUp.Add(menu, &MakeoverMenu::OnPointerUp);
    // The slider sits on the same object as the menu and must exist by now. Making the grip its
    // area keeps the other buttons of the row out of the drag.
    menu.Owner().Get<engine::Slider>()->area = grip;
}

void AddSpeedToggle(Widget parent, MakeoverMenu& menu) {
    const Widget toggle = TextButton(parent, "SpeedToggle", "x1", Theme::Violet).WithClip(Clips::Pop());
    toggle.BottomLeft(Theme::Margin, AboveTray, 150, Theme::TouchTarget);
    // The widget is captured by value because the handler outlives this function. The menu is
    // captured by reference and must live as long as the button.
    toggle.OnClick(menu, [&menu, toggle] { menu.UpgradeSpeedClicked(toggle); });
    menu._upgradeSpeed = toggle.Child("Text");
}

void AddMoneyButton(Widget parent, MakeoverMenu& menu) {
    const Widget button = Pill(parent, "MoneyButton", Theme::Gold).BottomRight(Theme::Margin, AboveTray, 180, 188);
    Disc(button, "Inner", engine::Rgb(0xffe08a)).TopCentre(14, 152, 152);
    Picture(button, "Icon", "💰").TopCentre(34, 110, 110).Playing(Clips::Pulse(1.07f, 1.4f));
    // The rectangle is asked for at the click, not now, since the row moves with the tray.
    button.Playing(Clips::SpringIn()).Clickable("coin").OnClick(menu, [&menu, button] {
        menu.MoneyClicked(button.Rect());
    });
    button.Get<engine::Button>().pressedScale = 0.86f;
    menu.m_MoneyClick = button;
}

void AddAutoTap(Widget parent, MakeoverMenu& menu) {
    constexpr float Right = 232;
    const Widget offer = OfferButton(parent, "AutoTapOffer", "👆", "Auto tap", engine::Rgb(0xcdeafc));
    offer.BottomRight(Right, AboveTray, OfferSize, OfferSize).OnClick(menu, &MakeoverMenu::AutoTapOfferClicked);
    menu._autoTapOfferTrans = offer;

    // Centred over the offer it replaces: 180 is 20 wider than the offer, hence 10 less on the
    // right.
    const Widget timer = BoostTimer(parent, "AutoTapTimer", "👆").BottomRight(Right - 10, AboveTray + 8, 180, 60);
    menu._autoTap = timer;
    menu._autoTapRemaining = timer.Child("Time");
    // The ring encircles the timer's picture: it spans 1 to 61 and the picture 10 to 52, both
    // centred on 31.
    const Widget ring = FillRing(Group(timer, "Ring").MidLeft(1, 60, 60), "Fill", Theme::Sky, 5);
    menu._autoTapOfferProgress = ring;
}

void AddMailButton(Widget parent, MakeoverMenu& menu) {
    const Widget mail = IconButton(parent, "MailButton", "💌", Theme::Gold).TopRight(Theme::Margin, 664, 116, 122);
    mail.Child("Icon").Playing(Clips::Wiggle());
    Badge(mail, "Badge", "1");
    menu.m_MailButton = mail.Playing(Clips::SpringIn()).Hidden();
}

void AddNoMoneyHint(Widget parent, MakeoverMenu& menu) {
    menu.animatorNoMoney = RefusalHint(parent, "NoMoney", "Not enough money", 330);
}

}  // namespace

// The slider's fill is the tray and its handle the row of buttons above it, so both follow the room view.
engine::Object& BuildMainScreen(engine::Object& layer, game::MenuManager& menus) {
    auto& menu = layer.Add<MakeoverMenu>();
    menu.checkShowScreen = false;
    menus.makeoverMenu = menu;

    // The track is as high as the tallest tray, so a slider value is a share of 744.
    const Widget track = Group(layer, "Track").Bottom(FooterHeight, TallTrayHeight);
    const Widget drawer = Group(track, "Drawer");
    auto& slider = layer.Add<engine::Slider>();
    slider.vertical = true;
    slider.fill = drawer;
    // The pivot is at the bottom, so the row stands on the tray's edge instead of straddling it.
    slider.handle = Group(track, "DragGroup").Bottom(0, 220).Pivot(0.5f, 0);
    // 436 / 744 is about 0.586, which puts the tray at its normal height.
    slider.SetValue(TrayHeight / TallTrayHeight);
    slider.SetEnabled(false);
    return Group(drawer, "Tray").ClipChildren();
}

void BuildMainScreenControls(const GameSceneParts& parts) {
    MakeoverMenu& menu = *parts.menus.makeoverMenu;

    // The backdrop is a sibling of the tray, because the tray would clip the panel's 100 of
    // overhang at the bottom. Moved to first place, it lies behind the cards.
    engine::Object& backdrop = parts.AddGroupMember(*parts.tray.Parent(), "Backdrop", {cut_scene, group_item});
    backdrop.MoveToFirst();
    Panel(parts.AddGroupMember(backdrop, "Catalogue", {home}), "Panel", Theme::Tray, 48).Fill(0, 0, 0, -100).Blocking();

    const Widget row = *parts.mainScreen.Child("Track/DragGroup");
    parts.AddToGroup(cut_scene, row);
    parts.AddToGroup(group_item, row);
    const Widget forCards = parts.AddGroupMember(row, "Catalogue", {home});
    // Grip and speed toggle also depend on the home group. The money button and auto tap hang on
    // the row itself and do not.
    AddGrip(forCards, menu);
    AddSpeedToggle(forCards, menu);
    AddMoneyButton(row, menu);
    AddAutoTap(row, menu);
    TextButton(row, "BtnNextChapter", "Next show", Theme::Pink)
        .BottomLeft(210, 110, 420, Theme::TouchTarget)
        .OnClick(menu, &MakeoverMenu::NextStoryClicked)
        .Hidden();

    AddMailButton(parts.AddGroupMember(parts.mainScreen, "Mail", {cut_scene, group_item}), menu);
    AddNoMoneyHint(parts.mainScreen, menu);
}

}  // namespace scenes
