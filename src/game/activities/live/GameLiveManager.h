#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "game/content/LiveDatabase.h"
#include "game/room/Room.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class ChatPopupMenu;
class DonatePopupMenu;
class Milestoneset;
class ReplyToChatPopMenu;
class RewardReplyToChatPopMenu;

// The kind of the viewer counter's next step. The value is also what it adds to the step's rise count.
enum class LiveViewUpdateType { DECREASE, INCREASE, INCREASE_FAST };

// The customer's live stream: the viewer counter, waves of comments, donations and the reply-to-chat game.
// Its pace comes from the row of the current milestone.
class GameLiveManager : public engine::Component {
public:
    static bool ShowTutorial();  // the reply tutorial runs: the prompt stays, and answers do not count
    static void SetShowTutorial(bool show);

    void IncreaseLiveView(LiveViewUpdateType type);
    void UpdateViewEffect(float delay);  // the counter doubles for `delay` seconds
    void UpdateLiveView();               // one frame of the counter's countdown

    void ForceShowReplyToChat();  // the tutorial's entry
    void OnClickReplyToChat();
    bool IsReplying() const { return _isReplying; }  // from the prompt's tap until its result is taken
    void SetAnimationTextingPress(bool isCorrect);

    engine::Handle<engine::Object> m_donateGO;
    engine::Handle<engine::Object> m_replyToChatGO;  // the prompt; its child "Content" is the tutorial's target
    engine::Handle<engine::Object> m_content;        // comments count and show only while this is on screen
    engine::Handle<engine::Text> m_view;
    engine::Handle<engine::Animator> m_viewAnimator;
    float DeltaLiveViewUpdate = 3;
    engine::Handle<engine::Object> m_PhoneGO;  // a template
    engine::Handle<engine::Object> goLiveBox;
    engine::Handle<engine::Object> goChatBox;

private:
    using Row = std::shared_ptr<const Milestoneset>;

    void FirstFrame() override;
    void FrameStep() override;

    static Row MilestoneRow(int milestone);  // of the current customer
    static Row CurrentRow();
    static float Draw(engine::Vec2 range);
    void StepViewers(const Milestoneset& row);
    void SetViewEffect(bool on);

    void ScheduleWave();
    void RunWave(const Milestoneset& row);
    void ScheduleComments(const Milestoneset& row);
    void ShowComment(float duration);
    LiveComment NextComment();
    void OfferDonation(const Milestoneset& row);
    void ClaimDonation(double amount);
    void CountDownDonation();

    void PrepareReply(const Milestoneset& row);
    void ShowPrompt();
    engine::Object* PromptContent() const;
    void StartReplyTutorial();
    void CountDownPrompt();
    void SetTexting(bool texting);
    void EndReply(int answers, int correct);
    void WindUpReply();

    int _lastRandomView = 0;
    int _factor = 1;
    float LiveViewUpdateRemaining = 0;
    int LiveViewIncreaseCount = 1;
    LiveViewUpdateType _liveViewUpdate = LiveViewUpdateType::INCREASE_FAST;

    float _liveRemaining = 0;
    std::string _showCustomer;  // whose show the comments so far belong to
    int _showComments = 0;      // shown in it since the game started
    int _commentView = 0;
    int _commentViewTarget = 0;
    float _donateRemaining = 0;
    int _donateSecondsShown = -1;
    engine::Handle<DonatePopupMenu> _donateCard;

    int _commentCountForReply = 0;
    int _commentViewReplyTarget = 0;
    float _replyRemaining = 0;
    int maxCommentReply = 0;
    int maxBadComment = 0;
    int rewardReply = 0;
    bool _tutorialWaits = false;
    bool _isReplying = false;
    RoomViewType prevRoomView = RoomViewType::UI;
    engine::Handle<engine::Animator> _charAnimator;
    engine::Handle<engine::Animator> _faceAnimator;
    engine::Handle<engine::Object> _phone;
    engine::Handle<ReplyToChatPopMenu> replyToChatPopMenu;
    engine::Handle<RewardReplyToChatPopMenu> rewardReplyToChatPopMenu;
};

}  // namespace game
