// The reply-to-chat game, on a phone that leaves the customer in sight, and its result.
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/activities/live/ReplyToChatPopMenu.h"
#include "game/activities/live/RewardReplyToChatPopMenu.h"
#include "game/ui/MenuManager.h"
#include "scenes/activities/Activities.h"
#include "scenes/activities/ActivityWidgets.h"

namespace scenes {
namespace {

using Game = game::ReplyToChatPopMenu;
using Result = game::RewardReplyToChatPopMenu;

// The bar's side margins clear its neighbours: the tag ends at 40 + 130 = 170, before the bar
// begins at 196, and the count takes 164 of the 180 on the right.
void AddHeader(Widget screen, Game& menu) {
    LiveTag(screen).TopLeft(40, 62, 130, 60);
    menu.progress = ProgressBar(screen, "Progress", Theme::Pink, Theme::White).Top(76, 32).Sides(196, 180);
    menu.txtProgress = Label(screen, "Count", "").TopRight(40, 62, 124, 60).OneLine();
}

void AddComment(Widget screen, Game& menu) {
    const Widget card = Card(screen, "Comment").Top(150, 300, 40);
    menu.imgAvatar = Portrait(card, "Avatar").TopLeft(24, 22, 92, 92).Child("Picture");
    menu.txtName = Label(card, "Name", "", 36, Theme::SoftInk).Top(22, 92).Sides(134, 24).AlignLeft().OneLine();
    menu.txtComment = Label(card, "Text", "", 46).Fill(30, 118, 30, 26).Clickable();  // the tutorial has it tapped
    menu.goodColor = engine::Rgb(0x2e86cf);
    menu.badColor = engine::Rgb(0xb91230);

    const engine::ClipRef right = Clips::WithSound(Clips::Pop(1.05f), "correct");
    const engine::ClipRef wrong = Clips::WithSound(Clips::Shake(), "wrong");
    // WithClip puts the player on the card, so Get has one to find. The clip for a right answer is
    // its first, and the listener below swaps between the two.
    auto& player = card.WithClip(right).Get<engine::ClipPlayer>();
    // The clips are captured by value because the locals end with this function. The player is a
    // component of the card, so a reference to it is enough.
    menu.onJudged.Add(player, [&player, right, wrong](bool correct) { player.Play(correct ? right : wrong); });
}

void AddAnswers(Widget screen, Game& menu) {
    const Widget row = Group(screen, "Answers").Top(480, 170, 40).Row(28).ShareEqually();
    // Builds one answer button. The name serves twice, first copied as the object's name and then
    // moved into the label, so these two steps must keep their order.
    const auto answer = [&](std::string name, std::string_view picture, engine::Color color, bool isLike) {
        const Widget button = PlainButton(row, name, color);
        IconLabel(button, "Label", picture, std::move(name), 58, Theme::White).Fill(0, 0, 0, Theme::Edge);
        // Takes its own copy of isLike, since the parameter is gone by the time the button is
        // tapped.
        return button.OnClick(menu, [&menu, isLike] { menu.OnClickReply(isLike); });
    };
    // Puts particles on a button but keeps them from starting when it appears. They wait until
    // they are played through the menu's fxLeft or fxRight.
    const auto burst = [](Widget button, engine::ParticleSettings settings) {
        settings.playOnActivation = false;
        return Emitter(button, "Burst", std::move(settings));
    };
    // Like is added first and so stands on the left of the row, which is why its burst becomes
    // fxLeft and that of Ban fxRight.
    const Widget like = answer("Like", "👍", Theme::Green, true);
    const Widget ban = answer("Ban", "🚫", Theme::Violet, false);
    menu.likeRect = like;
    menu.banRect = ban;
    menu.fxLeft = burst(like, Effects::Hearts());
    menu.fxRight = burst(ban, Effects::Sparkle());
}

// The root covers the screen and takes the taps, while only the handset inside it moves. The slide
// clips find it by the name "Handset", so the panel below must keep that name.
void AddGame(const GameSceneParts& parts) {
    const Widget root = Group(parts.popups, "ReplyGame").Blocking().Hidden();
    const engine::Vec2 below{0, -700};
    auto& menu = AddMenu<Game>(root, Clips::WithSound(Clips::SlideIn(below, "Handset"), "swish"),
                               Clips::SlideOut(below, "Handset"));
    menu.timePopupDelay = 0.4f;

    // Its lower end lies beyond the screen.
    const Widget phone = Panel(root, "Handset", Theme::Ink, 96).BottomCentre(-120, 960, 910);
    // Of the handset's 910, the lowest 120 are out of sight. Less the frame of 22, about 768 of
    // this panel can be seen, and the hint, the lowest item, ends at 674 + 60 = 734.
    const Widget screen = Panel(phone, "Screen", Theme::Tray, 76).Fill(22);
    Disc(screen, "Notch", Theme::Ink).TopCentre(14, 190, 26);
    AddHeader(screen, menu);
    AddComment(screen, menu);
    Label(screen, "Hint", "Like the kind ones, ban the mean ones", 32, Theme::SoftInk).Top(674, 60, 40);
    AddAnswers(screen, menu);
    CloseButton(phone).OnClick(menu, &Game::OnClickClose);
    // The menu manager opens the game through this reference; the result has one of its own.
    parts.menus.replyToChatPopUp = menu;
}

// Shown by default, while the lose page starts hidden. Both fill the same body, so just one of
// them should be active at a time.
void AddWinPage(Widget body, Result& menu) {
    const Widget page = Group(body, "Win");
    Prize(page, "💖").TopCentre(-10, 380, 380);
    menu.txtContent = Label(page, "Text", "", 44).Top(370, 140);
    const RewardButtons buttons = AddRewardButtons(page, menu);
    // The back key takes the plain reward, so leaving the page that way does not lose it.
    buttons.claim.OnClick(menu, &Result::OnClickClaim).AsBack();
    buttons.watch.OnClick(menu, &Result::OnClickClaimExtra);
    Emitter(page, "Confetti", Effects::Confetti());
    menu.goReward = page;
    // Read after AddRewardButtons has been given the menu; before that the two labels could still
    // be unset.
    menu.txtReward = menu.m_rewardValue;
    menu.txtRewardExtra = menu.m_rewardExtraValue;
    // Here {0} is the number of right answers and {1} the break between the sentences. In
    // strWinContent and strLoseContent it is the other way round, so the arguments must follow the
    // string that is used.
    menu.strContent = "You got {0} right.{1}The chat feels friendlier already!";
    menu.strWinContent = "A perfect moderator!{0}You got {1} right.";
}

void AddLosePage(Widget body, Result& menu) {
    const Widget page = Group(body, "Lose").Hidden();
    Picture(page, "Picture", "🙈").TopCentre(60, 260, 260).Playing(Clips::Wiggle());
    menu.txtLoseContent = Label(page, "Text", "", 44).Top(370, 140);
    const Widget close = TextButton(page, "Close", "Next time!", Theme::Violet);
    close.BottomCentre(10, 460, Theme::ButtonHeight).OnClick(menu, &Result::OnClickClose).AsBack();
    menu.goLose = page;
    menu.strLoseContent = "The trolls won this round.{0}You got {1} right.";
}

// One popup serves both outcomes. Its title label goes to the menu too, so the heading can change
// with the page.
void AddResult(const GameSceneParts& parts) {
    const PopupParts popup = Popup(parts.popups, "ReplyResult", {.title = "YOUR REWARD", .size = {900, 890}});
    auto& menu = AddMenu<Result>(popup);
    menu.txtTitle = popup.Title();
    AddWinPage(popup.body, menu);
    AddLosePage(popup.body, menu);
    parts.menus.rewardReplyToChatPopUp = menu;
}

}  // namespace

void BuildReplyGame(const GameSceneParts& parts) {
    AddGame(parts);
    AddResult(parts);
}

}  // namespace scenes
