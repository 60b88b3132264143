// The trivia button and its popup.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/activities/trivia/TriviaManager.h"
#include "game/activities/trivia/TriviaPopMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/activities/Activities.h"
#include "scenes/activities/ActivityWidgets.h"

namespace scenes {
namespace {

using game::TriviaPopMenu;

// The strip at the top of the popup that stays while the pages below it change: 130 for the
// portrait and 20 of space.
constexpr float FanHeight = 150;

// The area belongs to the visibility group and the button inside it to the trivia manager, so a
// cut scene and the manager do not switch the same object.
void AddButton(const GameSceneParts& parts) {
    const Widget area = parts.AddGroupMember(parts.liveStream, "TriviaArea", {game::VISIBLE_GROUP_TYPE::cut_scene});
    const Widget button = PlainButton(area, "TriviaButton", Theme::Violet).TopLeft(Theme::Margin, 716, 124, 128);
    Picture(button, "Icon", "💡").TopCentre(10, 70, 70).Playing(Clips::Wiggle());
    Label(button, "Text", "Quiz", 28, Theme::White).Bottom(Theme::Edge + 4, 36);
    // Hidden until the manager shows it. The spring and the sound then play as it appears.
    button.Playing(Clips::WithSound(Clips::SpringIn(), "popup")).Hidden();
    parts.Manager<game::TriviaManager>().btnTrivia = button;
}

// Builds the part that the question and the result share. The picture, the reaction and the name
// are left blank for the menu to fill.
void AddFan(Widget body, TriviaPopMenu& menu) {
    const Widget portrait = Portrait(body, "Fan").TopLeft(0, 0, 130, 130);
    menu.imgAvatar = portrait.Child("Picture");
    menu.imgEmo = Picture(portrait, "Reaction").BottomRight(-14, -8, 62, 62).Playing(Clips::Pulse(1.2f));
    menu.txtFanName = Label(body, "FanName", "", 44, Theme::Pink).Top(10, 62).Sides(160, 0).AlignLeft().OneLine();
    Label(body, "Caption", "asks in the chat", 32, Theme::SoftInk).Top(70, 46).Sides(160, 0).AlignLeft();
}

// Whether the answer is right is fixed when the button is built and goes into both its sound and
// its click. The menu must therefore put the right text on btnCorrect.
Widget Answer(Widget answers, std::string name, TriviaPopMenu& menu, bool correct) {
    const Widget button = PlainButton(answers, std::move(name), Theme::Violet).Height(150);
    Label(button, "txtText", "", 44, Theme::White).Fill(26, 6, 26, Theme::Edge + 6);
    return button.Clickable(correct ? "correct" : "wrong").OnClick(menu, [&menu, correct] {
        menu.AnswerClicked(correct);
    });
}

void AddQuestion(Widget body, TriviaPopMenu& menu) {
    const Widget page = Group(body, "Question").Fill(0, FanHeight, 0, 0);
    // Ends 360 above the foot of the page, 36 clear of the answers.
    const Widget bubble = Panel(page, "Bubble", Theme::Blush, 44).Fill(0, 0, 0, 360);
    menu.txtQuestion = Label(bubble, "Text", "", 50).Fill(36);
    // Two buttons of 150 and the spacing of 24 make exactly 324; a third answer would need more
    // height and a shorter bubble.
    const Widget answers = Group(page, "Answers").Bottom(0, 324).Column(24);
    menu.btnCorrect = Answer(answers, "Correct", menu, true);
    menu.btnWrong = Answer(answers, "Wrong", menu, false);
    menu.goQuestion = page;
}

// Takes the same place as the question page and starts hidden. The spring plays when the menu
// brings it up.
void AddResult(Widget body, TriviaPopMenu& menu) {
    const Widget page = Group(body, "Result").Fill(0, FanHeight, 0, 0).Playing(Clips::SpringIn()).Hidden();
    // Built without a picture, because which of the two sprites below belongs here depends on the
    // answer.
    menu.imgResult = Prize(page, {}).TopCentre(-30, 290, 290).Child("Picture");
    menu.txtTitleResult = Label(page, "Title", "", Theme::TitleText, Theme::GreenInk).Top(240, 80).OneLine();
    // Fits between the title, which ends at 240 + 80 = 320, and the reward buttons, with 36 to
    // spare above them.
    menu.txtExplanation = Label(page, "Explanation", "", 38).Fill(0, 324, 0, RewardButtons::Height + 36);
    menu.spriteCorrect = engine::EmojiSprite("🏆");
    menu.spriteIncorrect = engine::EmojiSprite("🙈");
    menu.incorrectColor = Theme::Red;

    const RewardButtons buttons = AddRewardButtons(page, menu);
    buttons.claim.OnClick(menu, &TriviaPopMenu::ClaimedClicked).AsBack();
    buttons.watch.OnClick(menu, &TriviaPopMenu::ClaimedExtraClicked);
    // These come after AddRewardButtons, which is given the menu; earlier the two labels could
    // still be unset.
    menu.txtMoney = menu.m_rewardValue;
    menu.txtExtraMoney = menu.m_rewardExtraValue;
    menu.goResult = page;
}

}  // namespace

void BuildTrivia(const GameSceneParts& parts) {
    AddButton(parts);
    const PopupParts popup = Popup(parts.popups, "Trivia", {.title = "Fan Quiz", .size = {940, 1060}});
    auto& menu = AddMenu<TriviaPopMenu>(popup);
    // Below the pages, so that on the result the back key claims the reward rather than throws it away.
    const Widget close = CloseButton(popup.card).OnClick(menu, [&menu] {
        menu.OnBack();
        menu.CloseClicked();
    });
    // The popup's body is already in the card when the button is added, so without this the button
    // would come after it.
    close.Object().MoveToFirst();
    AddFan(popup.body, menu);
    AddQuestion(popup.body, menu);
    AddResult(popup.body, menu);
    menu.btnBack = close;
    parts.menus.triviaPopUp = menu;
}

}  // namespace scenes
