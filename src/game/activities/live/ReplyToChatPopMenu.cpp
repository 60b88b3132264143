/*
 * Runs the game in which the player likes kind comments and bans mean ones. OnSetup must come
 * first: it draws the comments, stores the close callback and shows the first comment. Each answer
 * is judged and moves the progress slider, and the end of that slide brings the next comment or
 * closes the game. Closing hands the number of answers and of correct ones to the callback. While
 * the tutorial flag is set, answers are ignored and the comment on screen follows the tutorial's
 * target instead.
 */
#include "game/activities/live/ReplyToChatPopMenu.h"

#include <algorithm>
#include <array>

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/base/Strings.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/live/LiveSprites.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/tutorial/GameTutorialManager.h"

namespace game {
namespace {

constexpr float SliderSeconds = 0.5f;

engine::Particles* EffectOf(engine::Object* phone, std::string_view name) {
    engine::Object* effect = phone ? phone->Child(name) : nullptr;
    return effect ? effect->Get<engine::Particles>() : nullptr;
}

void Play(engine::Particles* effect) {
    if (effect) effect->Play();
}

}  // namespace

// Step 0, the prompt itself, is added by GameLiveManager; these follow it.
void ReplyToChatPopMenu::Init() {
    GameTutorialManager& tutorial = Hub().GameTutorialManager();
    tutorial.AddReplyTutorial(&engine::RectOf(txtComment->Owner()), 1);
    tutorial.AddReplyTutorial(likeRect, 2);
    tutorial.AddReplyTutorial(banRect, 3);
}

void ReplyToChatPopMenu::OnSetup(engine::Animator* face, engine::Object* phone, int numberBad, int commentCount,
                                 std::function<void(int, int)> close) {
    // At least one, so ShowComment has something to draw and the slider's share never divides by
    // zero. Set before SetCountComment, which prints it.
    maxComment = std::max(1, commentCount);
    faceAnimator = face;
    fxGood = EffectOf(phone, "FX_Good");
    fxBad = EffectOf(phone, "FX_Bad");
    numberCorrectChoose = 0;
    SetValueSlider(0);
    SetCountComment(0);

    lsLiveComments.clear();
    // The first numberBad are mean: 5 comments with 2 bad give 2 mean and 3 kind. Their order does
    // not matter, as ShowComment draws at random.
    for (int i = 0; i < maxComment; ++i)
        lsLiveComments.push_back(LiveDatabase::GetRandomCommentReply(i < numberBad ? StrBad : StrGood));
    onClose = std::move(close);
    ShowComment();
    // Sent after ShowComment, because the event carries the ID of the comment on screen.
    Send(ReplyToChatEvent::reply_to_chat_tap);
}

void ReplyToChatPopMenu::ShowComment() {
    const LiveName viewer = LiveDatabase::GetRandomName();
    txtName->SetText(viewer.Name);
    ShowViewerAvatar(*imgAvatar, viewer.Sprite);

    const auto drawn =
        lsLiveComments.begin() + engine::TheDevice().random.Range(0, static_cast<int>(lsLiveComments.size()));
    // Copied out before the erase, which invalidates the iterator. The list cannot be empty here:
    // it starts with maxComment entries and loses one for each comment shown.
    liveComment = *drawn;
    lsLiveComments.erase(drawn);
    // Cleared before MatchTheTutorial, which leaves an answered comment alone.
    isClicked = false;
    DisplayComment();
    MatchTheTutorial();
}

void ReplyToChatPopMenu::DisplayComment() {
    isGood = liveComment.Property == StrGood;
    txtComment->SetText(engine::ReplaceAll(liveComment.Comment, "[user_name]", Hub().GameState().MyName));
    txtComment->SetColor(isGood ? goodColor : badColor);
}

void ReplyToChatPopMenu::FrameStep() {
    PopupMenu::FrameStep();
    MatchTheTutorial();
}

// While the tutorial shows the game, the comment on screen is one for the button that it speaks of: a kind one up to
// the like button, a mean one at the ban button. It trades places with one of the comments still to come, so the game
// keeps its numbers of each.
void ReplyToChatPopMenu::MatchTheTutorial() {
    if (!GameLiveManager::ShowTutorial() || isClicked) return;
    const engine::Rect* target = Hub().GameTutorialManager().CurrentTarget();
    const bool wantsGood = !banRect || target != banRect.Get();
    if (isGood == wantsGood) return;
    const std::string_view property = wantsGood ? StrGood : StrBad;
    const auto other = std::ranges::find(lsLiveComments, property, &LiveComment::Property);
    if (other != lsLiveComments.end())
        std::swap(*other, liveComment);
    else
        liveComment = LiveDatabase::GetRandomCommentReply(property);
    DisplayComment();
}

void ReplyToChatPopMenu::OnClickReply(bool isLike) {
    if (GameLiveManager::ShowTutorial() || isClicked || !AcceptsInput()) return;
    Send(ReplyToChatEvent::reply_to_chat_answer);
    // Blocks both buttons until ShowComment clears it, so a comment is answered once.
    isClicked = true;
    ResetTime();
    Hub().GameLiveManager().SetAnimationTextingPress(isLike == isGood);
    SetCountComment(countComment + 1);
    Judge(isLike);
    Play(isLike ? fxGood : fxBad);

    // Includes the answer just given: 2 of 5 moves the slider to 0.4.
    const float share = static_cast<float>(countComment) / static_cast<float>(maxComment);
    _sliderTween =
        engine::Tween::Value(*this, valueSlider, share, SliderSeconds, [this](float value) { SetValueSlider(value); });
    _sliderTween.OnComplete([this] { countComment < maxComment ? ShowComment() : OnClickClose(); });
}

void ReplyToChatPopMenu::Judge(bool isLike) {
    // Liking a kind comment and banning a mean one are both correct.
    const bool correct = isLike == isGood;
    Send(correct ? ReplyToChatEvent::reply_to_chat_correct : ReplyToChatEvent::reply_to_chat_incorrect);
    if (faceAnimator) faceAnimator->SetTrigger(correct ? "FaceHappy" : "FaceSad");
    if (correct) {
        Play(isLike ? fxLeft : fxRight);
        Hub().GameState().userProperties.IncreaseCorrectCommentTimes(1);
        ++numberCorrectChoose;
    }
    onJudged.Raise(correct);
}

void ReplyToChatPopMenu::OnClickClose() {
    // A second close would pass the result to EndReply twice.
    if (IsMovingOff()) return;
    _sliderTween.Kill();  // its end would close the game a second time
    // Leaving early is reported; a game played to its end is not.
    if (countComment < maxComment) Send(ReplyToChatEvent::reply_to_chat_close);
    RunThenMoveOff([this] { engine::Invoke(onClose, countComment, numberCorrectChoose); });
}

void ReplyToChatPopMenu::SetCountComment(int count) {
    countComment = count;
    txtProgress->SetText(std::to_string(count) + "/" + std::to_string(maxComment));
}

void ReplyToChatPopMenu::SetValueSlider(float value) {
    valueSlider = value;
    progress->SetValue(value);
}

void ReplyToChatPopMenu::Send(ReplyToChatEvent event) const {
    // Indexed by the enum's value, so the names must keep the order of the enumerators.
    static constexpr std::array Names{"reply_to_chat_tap", "reply_to_chat_answer", "reply_to_chat_close",
                                      "reply_to_chat_correct", "reply_to_chat_incorrect"};
    Hub().GameAnalyticsManager().ReplyToChat(Names[static_cast<size_t>(event)], liveComment.ID, -1);
}

}  // namespace game
