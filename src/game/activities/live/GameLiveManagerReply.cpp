// The reply-to-chat prompt, and the game that it starts.
#include "engine/animation/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SceneObjectExtensions.h"
#include "game/activities/live/ChatPopupMenu.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/live/ReplyToChatPopMenu.h"
#include "game/activities/live/RewardReplyToChatPopMenu.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/HandPhone.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

constexpr int TutorialMilestone = 3;  // whose tuning the tutorial's game has

// Searches the scene by name only while `kept` is empty, then remembers the animator; null when
// the object or its animator is missing.
engine::Animator* FindAnimator(engine::Handle<engine::Animator>& kept, std::string_view objectName) {
    if (kept) return kept;
    if (engine::Object* object = engine::Find(objectName)) kept = object->Get<engine::Animator>();
    return kept;
}

}  // namespace

void GameLiveManager::ForceShowReplyToChat() {
    const Row row = MilestoneRow(TutorialMilestone);
    if (!row || _isReplying) return;
    PrepareReply(*row);
    // Content goes on before ShowPrompt, which lets the tutorial wait only if it finds Content
    // active.
    engine::SetActive(PromptContent(), true);
    engine::SetActive(goLiveBox, true);
    engine::SetActive(goChatBox, true);
    ShowPrompt();
}

// Copies the row's numbers, so the game that a later tap starts keeps the tuning of its prompt
// even if the milestone has moved on. The bubbles on screen run out at their next frame step, and
// ShowComment adds none while the prompt is active.
void GameLiveManager::PrepareReply(const Milestoneset& row) {
    maxCommentReply = row.ReplyCommentCount();
    maxBadComment = row.ReplyBadCommentCount();
    rewardReply = row.ReplyReward();
    for (ChatPopupMenu* bubble : m_content->GetAllBelow<ChatPopupMenu>(false)) bubble->Hide();
    _replyRemaining = static_cast<float>(row.ReplyDurationCommentView());
}

engine::Object* GameLiveManager::PromptContent() const {
    return m_replyToChatGO->Child("Content");
}

void GameLiveManager::ShowPrompt() {
    m_replyToChatGO->MoveToFirst();
    engine::SceneObjectExtensions::Active(m_replyToChatGO, true);
    const engine::Object* content = PromptContent();
    // True for a player whose preferences lack the Reply key. The start is tried at once and then
    // each frame from CountDownPrompt until the tutorial can begin.
    _tutorialWaits = !ShowTutorial() && content && content->ActiveSelf() &&
                     !engine::TheDevice().preferences.Has(TutorialKeys::Reply);
    StartReplyTutorial();
}

// Starting it empties the queue of pointer steps, so it waits for any other tutorial. And it waits until the prompt is
// on screen, or its first step would hold up the tutorials that come after it.
void GameLiveManager::StartReplyTutorial() {
    GameTutorialManager& tutorial = Hub().GameTutorialManager();
    if (!_tutorialWaits || !m_replyToChatGO->ActiveInScene() || tutorial.HasPointerSteps()) return;
    _tutorialWaits = false;
    // From here CountDownPrompt stops before its countdown, so the prompt cannot expire while the
    // tutorial runs.
    SetShowTutorial(true);
    tutorial.AddReplyTutorial(&engine::RectOf(*PromptContent()), 0);
    tutorial.ShowTutorialReply();
}

void GameLiveManager::CountDownPrompt() {
    StartReplyTutorial();
    if (ShowTutorial()) return;
    // The time runs on below zero even with no prompt up, since RunWave offers a new one only once
    // it is negative.
    _replyRemaining -= engine::Time().delta;
    if (_replyRemaining > 0 || !m_replyToChatGO->ActiveSelf() || _isReplying) return;

    _tutorialWaits = false;
    _commentCountForReply = 0;
    engine::SceneObjectExtensions::Active(m_replyToChatGO, false);
}

// A second finger may have opened a letter, a screen or a choice in the same frame; the prompt hides under each.
void GameLiveManager::OnClickReplyToChat() {
    if (_isReplying || Hub().MenuManager().IsStageTakenOrChoosing()) return;
    // Both animators are looked up before any state changes, so a missing one leaves the prompt
    // ready for another tap.
    if (!FindAnimator(_charAnimator, "Character") || !FindAnimator(_faceAnimator, "FaceRoot")) return;
    _isReplying = true;
    _tutorialWaits = false;

    RoomManager& room = Hub().RoomManager();
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, false, true);
    // Read before the camera moves, or WindUpReply would bring back the texting view.
    prevRoomView = room.RoomView();
    room.UpdateRoomCameraView(RoomViewType::Texting);
    SetTexting(true);
    _phone = ShowHandPhone(&_charAnimator->Owner(), m_PhoneGO, true);

    replyToChatPopMenu->OnSetup(_faceAnimator, _phone, maxBadComment, maxCommentReply,
                                [this](int answers, int correct) { EndReply(answers, correct); });
    replyToChatPopMenu->MoveOnscreen();
}

void GameLiveManager::SetTexting(bool texting) {
    if (_charAnimator) _charAnimator->SetBool("isTexting", texting);
}

void GameLiveManager::SetAnimationTextingPress(bool isCorrect) {
    if (!_charAnimator) return;
    _charAnimator->SetTrigger("Texting_Press");
    _charAnimator->SetFloat("Happy", isCorrect ? 1.0f : 0.0f);
}

void GameLiveManager::EndReply(int answers, int correct) {
    SetTexting(false);
    // Closing without an answer skips the reward popup.
    if (answers == 0) return WindUpReply();

    // The row's reward acts as seconds of income for each correct answer: 50 a second, 4 correct
    // and a reward of 30 give 6000, with 12000 as the doubled sum.
    const double reward = Hub().GameState().TotalMoneyPerSecond() * correct * rewardReply;
    const auto claimed = [this](double amount) {
        Hub().MenuManager().DisplayMoneyRewardEffect();
        Hub().GameState().AddMoney(amount, false);
        WindUpReply();
    };
    rewardReplyToChatPopMenu->Set({}, [] { Hub().MenuManager().PlayISIfAvailable(1, {}); });
    rewardReplyToChatPopMenu->OnSetup(reward, 2 * reward, correct, maxCommentReply, claimed, [this] { WindUpReply(); });
    rewardReplyToChatPopMenu->MoveOnscreen();
}

// Ends the game whether it went unanswered or its reward popup is done. Until then _isReplying
// keeps the prompt from expiring and makes further taps do nothing.
void GameLiveManager::WindUpReply() {
    _isReplying = false;
    _commentCountForReply = 0;
    m_replyToChatGO->SetActive(false);
    Hub().RoomManager().UpdateRoomCameraView(prevRoomView);
    Hub().MenuManager().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, true, true);
    engine::SetActive(_phone, false);
}

}  // namespace game
