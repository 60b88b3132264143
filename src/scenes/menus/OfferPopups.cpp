/*
 * Builds the popups that offer a boost, the toasts that confirm one, and the welcome with offline
 * earnings. The Offers table drives the first two: each row yields one popup and one toast, stored
 * in the MenuManager under the row's type. Amount and Prize are shared pieces, and callers pick
 * the changing text out of Amount by its child name "Value". Toasts go to the effects layer and
 * the rest to the popups layer.
 */
#include "game/ui/MenuManager.h"
#include "game/ui/OfflineEarningPopupMenu.h"
#include "game/ui/RewardPopupMenu.h"
#include "game/ui/RewardedPopupMenu.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"

namespace scenes {

namespace {

using game::OFFER_TYPE;

struct Offer {
    // Key of both menu maps, so two rows with the same type would overwrite each other's entries.
    OFFER_TYPE type;
    // Prefix for the object names, as in "X2OfferPopup" and "X2Toast".
    const char* name;
    const char* title;
    const char* picture;
    const char* unit;
};

constexpr Offer Offers[] = {
    {OFFER_TYPE::random, "Random", "Instant money", "💸", "in tips"},
    {OFFER_TYPE::x2, "X2", "Double income", "🚀", "seconds"},
    {OFFER_TYPE::auto_tap, "AutoTap", "Auto tap", "👆", "seconds"},
};

// The texts "Value" and "Unit", side by side.
Widget Amount(Widget parent, const Offer& offer, float size) {
    const Widget row = Group(parent, "Amount").Row(14);
    Label(row, "Value", "", size, Theme::GreenInk).Width(0).FitWidth(320);
    // The unit is set at 0.7 of the value's size: 72 gives 50.4 in the popup, and 56 gives 39.2 in
    // the toast.
    Label(row, "Unit", offer.unit, size * 0.7f, Theme::SoftInk).Width(0).FitWidth(240);
    return row;
}

Widget Prize(Widget parent, std::string_view picture) {
    const Widget prize = Group(parent, "Prize");
    // The negative inset lets the rays spill 50 over each side. A prize of 270 has rays of 370
    // and, with its inset of 40, a picture of 190.
    Sunburst(prize, "Rays").Fill(-50);
    Picture(prize, "Icon", picture).Fill(40).Playing(Clips::Pulse());
    return prize;
}

void AddOfferPopup(const GameSceneParts& parts, const Offer& offer) {
    using game::RewardPopupMenu;
    const auto popup = Popup(parts.popups, std::string(offer.name) + "OfferPopup",
                             {.title = offer.title, .size = {860, 760}, .closeButton = true});
    auto& menu = AddMenu<RewardPopupMenu>(popup);
    popup.Close().OnClick(menu, &RewardPopupMenu::OnBack);
    Prize(popup.body, offer.picture).TopCentre(40, 270, 270);
    menu.moneyValue = Amount(popup.body, offer, 72).Top(330, 110).Child("Value");
    // Both buttons made here take the same place, so they are alternatives. The menu holds both to
    // choose which one is seen.
    const auto button = [&](const char* name, const char* text, void (RewardPopupMenu::*clicked)()) {
        return TextButton(popup.body, name, text).BottomCentre(0, 480, Theme::ButtonHeight).OnClick(menu, clicked);
    };
    menu.freeOffer = button("Free", "Free", &RewardPopupMenu::FreeClicked);
    menu.adsOffer = button("Watch", "🎬 Watch", &RewardPopupMenu::WatchAdsClicked);
    parts.menus.m_rewardPopup[offer.type] = menu;
}

// A toast is moved off as soon as it is on, so its exit is its whole show.
engine::ClipRef ToastClip() {
    using engine::Ease;
    // The toast fades in by 0.12 while it springs up from half size, stays until 1.6, then rises
    // 70 and fades out by 1.9. The last alpha and move keys share their times, so a change to one
    // track needs the same in the other.
    return engine::MakeClip(
        {.name = "Toast",
         .tracks = {{"", "alpha", {{0, 0.0f}, {0.12f, 1.0f}, {1.6f, 1.0f}, {1.9f, 0.0f}}},
                    {"", "stretch", {{0, 0.5f}, {0.35f, 1.0f, Ease::OutBack}}},
                    {"", "move", {{0, engine::Vec2(0)}, {1.6f, engine::Vec2(0)}, {1.9f, engine::Vec2(0, 70)}}}},
         .events = {{0, "Sound", "sparkle"}}});
}

void AddToast(const GameSceneParts& parts, const Offer& offer) {
    const Widget toast =
        Card(parts.effects, std::string(offer.name) + "Toast").BottomCentre(700, 640, 190).Radius(60).Hidden();
    auto& menu = AddMenu<game::RewardedPopupMenu>(toast, Clips::FadeIn(), ToastClip());
    menu.checkShowScreen = false;
    // The toast lies over the game while it shows, so touches must pass through to what is
    // beneath.
    toast.Get<engine::CanvasGroup>().blocksPointer = false;
    Prize(toast, offer.picture).MidLeft(0, 200, 200).Shift(0, 4);
    // The left inset of 190 clears the prize's picture, which ends at 200 - 40 = 160; the rays may
    // run behind the text.
    Label(toast, "Title", std::string(offer.title) + "!", 44).Top(22, 60).Sides(190, 30).OneLine();
    menu.moneyValue = Amount(toast, offer, 56).Top(84, 76).Sides(190, 30).Child("Value");
    parts.menus.m_rewardedPopup[offer.type] = menu;
}

void AddOfflineEarnings(const GameSceneParts& parts) {
    using game::OfflineEarningPopupMenu;
    const auto popup = Popup(parts.popups, "OfflineEarningPopup", {.title = "Welcome back!", .size = {940, 1040}});
    auto& menu = AddMenu<OfflineEarningPopupMenu>(popup);
    menu.npcs = {"Coco", "Max"};
    // Built without a picture of its own; the menu holds it together with the list of names above.
    menu.npc = Picture(Panel(popup.body, "Plate", Theme::Blush, 48).TopLeft(0, 14, 250, 250), "Npc");
    // The bracketed mark is plain text at this point. The menu gets the label, and the mark must
    // keep its spelling if the greeting is reworded.
    menu.username = Label(popup.body, "Greeting", "Hi [user_name]! I kept the stream running while you were away.", 42)
                        .TopRight(0, 14, 556, 250)
                        .AlignLeft();
    menu.money = Prize(popup.body, "💰").TopCentre(300, 280, 280);
    const Widget away = Disc(popup.body, "Away", Theme::Tray).TopCentre(596, 440, 76);
    menu.offlineTime = IconLabel(away, "Time", "⏰", "", 40).Fill(10).Child("Text");

    const RewardButtons buttons = AddRewardButtons(popup.body, menu);
    buttons.claim.OnClick(menu, &OfflineEarningPopupMenu::ClaimedClicked);
    buttons.watch.OnClick(menu, &OfflineEarningPopupMenu::ExtraRewardsClicked);
    // Both values are read from the menu's reward fields, so this has to come after
    // AddRewardButtons, which is given the menu.
    menu.moneyEarning = menu.m_rewardValue;
    menu.moneyExtraEarning = menu.m_rewardExtraValue;
    parts.menus.offlineEarningPopup = menu;
}

}  // namespace

void BuildOfferPopups(const GameSceneParts& parts) {
    for (const Offer& offer : Offers) AddOfferPopup(parts, offer);
    AddOfflineEarnings(parts);
    for (const Offer& offer : Offers) AddToast(parts, offer);
}

}  // namespace scenes
