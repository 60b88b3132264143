/*
 * Assembles the common frame of the popups and ties it to a menu. Popup creates a hidden root with
 * a dimmer behind a card and returns the pieces, so that the caller can fill the body. AnimateMenu
 * then gives the menu its entrance and exit, using the card's name to move the card alone.
 * AddRewardButtons adds a row with two ways to take a reward and stores in the menu the handles it
 * works with.
 */
#include "scenes/kit/Popup.h"

#include "game/ui/AdsPopupMenu.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

void AddRibbon(Widget card, const PopupStyle& style) {
    // Keeps 125 units free on either side of the ribbon, up to a width of 660: a card of 800 gets
    // 550, one of 1000 gets 660.
    const float width = std::min(style.size.x - 250, 660.0f);
    // Rises 58 above the card and so covers its top 74 units. That is why Popup starts the body at
    // 100 when there is a title.
    const Widget ribbon = Group(card, "Ribbon").TopCentre(-58, width, 132);
    const engine::Color shade = style.color * engine::Color(0.8f, 0.76f, 0.82f, 1);
    // Reaches 30 units past the ribbon at both ends, and is added before the band so that it lies
    // behind it.
    Panel(ribbon, "Tails", shade, 24).Fill(-30, 38, -30, 30);
    const Widget band = Pill(ribbon, "Band", style.color).Radius(44).Blocking(false);
    Disc(band, "Shine", engine::Color(1, 1, 1, 0.22f)).Top(10, 14, 44);
    Label(ribbon, "Text", style.title, Theme::TitleText, InkOn(style.color)).Fill(34, 8, 34, Theme::Edge + 4);
}

// A caption over an amount of money.
Widget RewardButton(Widget row, std::string name, std::string caption, engine::Color color) {
    const Widget button = PlainButton(row, std::move(name), color);
    Label(button, "Caption", std::move(caption), 36, Theme::White).Top(16, 54, 16).OneLine();
    // The amount starts blank. AddRewardButtons finds its text by the path "Amount/Text", so the
    // name must stay in step.
    IconLabel(button, "Amount", "💰", "", 48, Theme::White, 260).Bottom(Theme::Edge + 14, 76);
    return button;
}

}  // namespace

PopupParts Popup(Widget parent, std::string name, const PopupStyle& style) {
    const Widget root = Group(parent, std::move(name)).Hidden();
    const Widget dimmer = Blocker(root, "Dimmer");
    const Widget card = Card(root, "Card").Centre(style.size.x, style.size.y).Radius(60);
    card.Get<engine::Image>().box.edge = 16;
    const Widget body = Group(card, "Inside").Fill(50, style.title.empty() ? 50 : 100, 50, 50);
    if (!style.title.empty()) AddRibbon(card, style);
    if (style.closeButton) CloseButton(card);
    return {root, dimmer, card, body};
}

// The entrance plays on any activation, since some menus are shown without being moved on screen.
void AnimateMenu(game::Menu& menu, engine::ClipRef in, engine::ClipRef out) {
    // Uses the entrance before it is moved into the menu below; the order matters.
    Widget(menu.Owner()).Playing(in);
    menu.m_fadeIn = std::move(in);
    menu.m_fadeOut = std::move(out);
}

// The spring and the shrink act on the card, while the fade covers the whole menu with its dimmer.
void AnimateMenu(game::Menu& menu, const PopupParts& popup) {
    const std::string& card = popup.card.Object().Name();
    AnimateMenu(menu, Clips::WithSound(Clips::SpringIn(card), "popup"), Clips::ShrinkOut(card));
}

RewardButtons AddRewardButtons(Widget parent, game::AdsPopupMenu& menu, std::string factor) {
    const Widget row = Group(parent, "Rewards").Bottom(0, RewardButtons::Height).Row(28).ShareEqually();
    const Widget claim = RewardButton(row, "Claim", "Claim", Theme::Violet);
    const Widget watch = RewardButton(row, "Watch", "🎬 Watch", Theme::Green);
    // Both stickers hang over the same corner of the watch button, and the menu holds both
    // handles. The one for a missing video starts hidden.
    const auto sticker = [&](std::string name, std::string text, engine::Color color, float width) {
        return Tag(watch, std::move(name), std::move(text), color, 34)
            .TopRight(-16, -28, width, 62)
            .Border(5, Theme::White)
            .Rotate(-8);
    };
    menu.reward = watch;
    menu.rewardAvailable = sticker("Available", std::move(factor), Theme::Pink, 100).Playing(Clips::Pulse(1.12f));
    menu.rewardUnavailable = sticker("Unavailable", "No video", Theme::SoftInk, 190).Hidden();
    menu.m_rewardValue = claim.Child("Amount/Text");
    menu.m_rewardExtraValue = watch.Child("Amount/Text");
    // The claim button also serves as the menu's back button.
    menu.btnBack = claim;
    return {claim, watch};
}

}  // namespace scenes
