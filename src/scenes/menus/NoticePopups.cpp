/*
 * Builds the popups that tell or ask the player something: name entry, sponsored finish, the notes
 * before and after a break, missing video and errors. Most start from Notice, which lays out a
 * picture and a text, and get their button from AddAnswer, which leaves the click to its caller.
 * In each case the menu component is added before the buttons are wired, as it receives the
 * clicks. The finished menu is then stored in the MenuManager, which is how the popup is reached
 * later.
 */
#include "engine/animation/Animator.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/ErrorPopupMenu.h"
#include "game/ui/InputPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"

namespace scenes {

namespace {

using game::ConfirmPopupMenu;
using game::PopupMenu;

constexpr int LongestName = 16;

// A picture on a disc over the text "Info".
PopupParts Notice(Widget layer, std::string name, const PopupStyle& style, std::string_view picture, std::string info) {
    const PopupParts popup = Popup(layer, std::move(name), style);
    const Widget disc = Disc(popup.body, "Disc", Theme::Blush).TopCentre(10, 240, 240);
    Picture(disc, "Icon", picture).Fill(44).Playing(Clips::Bob(10, 1.8f));
    // The disc ends at 10 + 240 = 250 and the text runs from 266 to 436, so anything added to the
    // body belongs below that. Other builders look this label up by its name.
    Label(popup.body, "Info", std::move(info), 42).Top(266, 170, 10);
    return popup;
}

Widget AddAnswer(const PopupParts& popup, std::string text) {
    return TextButton(popup.body, "Answer", std::move(text)).BottomCentre(0, 480, Theme::ButtonHeight);
}

engine::ControllerRef KeyboardController() {
    engine::AnimatorController::State raised;
    // One key again makes a pose: while isInput is 1 the card stands 360 higher, leaving room
    // below for the keyboard. The track needs the popup's card to be named "Card".
    raised.clip =
        engine::MakeClip({.name = "Raised", .length = 1, .tracks = {{"Card", "move", {{0, engine::Vec2(0, 360)}}}}});
    raised.when = {{"isInput", 1}};
    engine::AnimatorController controller;
    controller.layers.push_back({.states = {raised}});
    return std::make_shared<engine::AnimatorController>(std::move(controller));
}

// The first time the player must give a name; a rename from the settings has a close button, which the back key
// presses too.
void AddNamePopup(const GameSceneParts& parts) {
    using game::InputPopupMenu;
    const auto popup =
        Popup(parts.popups, "NamePopup", {.title = "Your name", .size = {900, 820}, .closeButton = true});
    auto& menu = AddMenu<InputPopupMenu>(popup);
    popup.root.Add<engine::Animator>(KeyboardController());
    popup.Close().OnClick(menu, &InputPopupMenu::OnBack);
    // One popup serves both uses, so the menu gets the close button itself and not just its click.
    menu.m_cancel = popup.Close();
    Picture(Panel(popup.body, "Plate", Theme::Blush, 48).TopLeft(0, 14, 240, 240), "Coco", "Sprites/Avatars/Coco");
    Label(popup.body, "Info", "Every great stylist needs a name. What shall we call you?", 42)
        .TopRight(0, 14, 526, 240)
        .AlignLeft();

    auto& field = TextField(popup.body, "Field", "Type your name", LongestName).Top(296, 130).Get<engine::InputField>();
    field.focusOnActivation = true;
    // Submitting from the keyboard takes the same path as the answer button, so a name is handled
    // alike either way.
    field.onSubmit.Add(menu, &InputPopupMenu::PlayClicked);
    menu.m_nickName = field;
    // Sits 18 below the field, which ends at 296 + 130 = 426. It is hidden until the menu needs
    // it.
    menu.m_emptyNameHint = Label(popup.body, "EmptyName", "Type a name first, even a made-up one!", 36, Theme::Red)
                               .Top(444, 50)
                               .OneLine()
                               .Playing(Clips::Shake())
                               .Hidden();
    AddAnswer(popup, "That's me!").OnClick(menu, &InputPopupMenu::PlayClicked);
    parts.menus.inputPopup = menu;
}

void AddFinishTask(const GameSceneParts& parts) {
    const auto popup =
        Notice(parts.popups, "FinishTaskPopup", {.title = "Final touch", .size = {900, 760}, .closeButton = true}, "🎁",
               "Our sponsor is treating us to this one. Watch a short video to finish it!");
    // Here the two ways out differ: the close button goes back, and the answer confirms.
    auto& menu = AddMenu<ConfirmPopupMenu>(popup);
    popup.Close().OnClick(menu, &ConfirmPopupMenu::OnBack);
    AddAnswer(popup, "🎬 Watch").OnClick(menu, &ConfirmPopupMenu::OnOK);
    parts.menus.finishTaskPopup = menu;
}

// Only the back action of these two leads on.
ConfirmPopupMenu& AddBreakMenu(const PopupParts& popup, std::string answer) {
    auto& menu = AddMenu<ConfirmPopupMenu>(popup);
    // Requires a popup made by Notice, which supplies the "Info" label.
    menu.m_Info = popup.body.Child("Info");
    // Hangs on the card, 90 below its bottom edge, so it is read against the dimmed screen and
    // takes no room in the body.
    menu.m_tipsTxt = Label(popup.card, "Tips", "", 34, Theme::White).Bottom(-90, 56);
    // A tap beside the card counts as going back. The scale of 1 stops the whole dimmer from
    // shrinking under the finger.
    popup.dimmer.OnClick(menu, &ConfirmPopupMenu::OnBack).Get<engine::Button>().pressedScale = 1;
    AddAnswer(popup, std::move(answer)).AsBack().OnClick(menu, &ConfirmPopupMenu::OnBack);
    return menu;
}

void AddBreaks(const GameSceneParts& parts) {
    const auto before =
        Notice(parts.popups, "PreBreakPopup", {.title = "Tea break", .size = {900, 760}, .color = Theme::Violet}, "🍵",
               "Put your feet up! We'll be right back after this message.");
    parts.menus.preFSPopup = AddBreakMenu(before, "OK");

    const auto after = Notice(parts.popups, "PostBreakPopup", {.title = "We're back!", .size = {900, 880}}, "🎉",
                              "The tips kept coming in!");
    auto& menu = AddBreakMenu(after, "Collect");
    // The amount starts at 446, 10 below the info text, and is 110 high. Those 120 are what this
    // popup has over the 760 of the other. The menu gets the inner text, so the coin stays as it
    // is.
    menu.m_Value = IconLabel(after.body, "Amount", "💰", "", 72, Theme::GreenInk).Top(446, 110).Child("Text");
    parts.menus.postFSPopup = menu;
}

// T has to be PopupMenu or derive from it, since the answer calls PopupMenu::OnBack. The concrete
// type is returned so that the caller can set its extra fields.
template <class T>
T& AddTrouble(const PopupParts& popup) {
    T& menu = AddMenu<T>(popup);
    AddAnswer(popup, "OK").AsBack().OnClick(menu, &PopupMenu::OnBack);
    return menu;
}

void AddTroubles(const GameSceneParts& parts) {
    parts.menus.noConnection = AddTrouble<PopupMenu>(
        Notice(parts.popups, "NoConnectionPopup", {.title = "No video", .size = {900, 760}, .color = Theme::Violet},
               "📡", "No video is ready right now. Check your connection and try again soon."));

    const auto error =
        Notice(parts.popups, "ErrorPopup", {.title = "Oops!", .size = {900, 760}, .color = Theme::Red}, "🙈", "");
    parts.menus.errorPopup = AddTrouble<game::ErrorPopupMenu>(error);
    // The text was left empty above; the menu gets the label to fill in the message. This goes
    // through the stored menu, so it must follow the assignment.
    parts.menus.errorPopup->m_error = error.body.Child("Info");
}

}  // namespace

void BuildNoticePopups(const GameSceneParts& parts) {
    AddNamePopup(parts);
    AddFinishTask(parts);
    AddBreaks(parts);
    AddTroubles(parts);
}

}  // namespace scenes
