// The waves of comments, and the donations that they lead to.
#include <algorithm>

#include "engine/base/Currency.h"
#include "engine/base/Strings.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/SceneObjectExtensions.h"
#include "game/activities/live/ChatPopupMenu.h"
#include "game/activities/live/DonatePopupMenu.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/content/LiveDatabase.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

// The total counts every reaction, even those without a slot. With three slots and counts of 5, 9,
// 2 and 4 it shows 20 and the reactions with 9, 5 and 4; equal counts keep their order.
void FillBubble(ChatPopupMenu& bubble, const LiveComment& comment) {
    const LiveName viewer = LiveDatabase::NameOf(comment);
    bubble.UpdateLiveName(viewer.Name, viewer.Sprite);

    const GameState& state = Hub().GameState();
    std::vector<LiveReaction> reactions = comment.Reactions;
    std::ranges::stable_sort(reactions, std::greater{}, &LiveReaction::Current);

    double total = 0;
    for (const LiveReaction& reaction : reactions) total += reaction.Current;
    bubble.UpdateLiveComment(engine::ReplaceAll(comment.Comment, "[user_name]", state.MyName),
                             engine::TruncateToInt(total));
    // Cuts what does not fit and pads a short list with blank entries, whose empty name hides the
    // slot; this also clears what a pooled bubble showed before.
    reactions.resize(static_cast<size_t>(bubble.MaxReactionSupported()));
    int slot = 0;
    for (const LiveReaction& reaction : reactions) bubble.UpdateLiveReaction(slot++, reaction.Reaction);
}

}  // namespace

// Draws the wait and both targets from the row of this moment. The timer holds on to that row, so
// the wave runs with it even if the milestone changes meanwhile.
void GameLiveManager::ScheduleWave() {
    const Row row = CurrentRow();
    if (!row) return;
    _liveRemaining = Draw(row->TimeAppearEvent());
    _commentViewTarget = engine::TruncateToInt(Draw(row->DonateCommentView()));
    _commentViewReplyTarget = engine::TruncateToInt(Draw(row->ReplyCommentView()));
    engine::Timer::DelayedCall(
        _liveRemaining, [this, row] { RunWave(*row); }, this);
}

void GameLiveManager::RunWave(const Milestoneset& row) {
    // The next wave is set up first, so the targets compared below are newly drawn ones, and the
    // chain goes on while the stream is off screen.
    ScheduleWave();
    if (engine::IsActive(m_content)) {
        // Needs enough comments since the last prompt, and that prompt's time used up: an early
        // reply does not bring the next one sooner.
        if (_commentCountForReply >= _commentViewReplyTarget && _replyRemaining < 0) {
            PrepareReply(row);
            ShowPrompt();
            Hub().GameAnalyticsManager().ReplyToChatShow();
        }
        if (_commentView >= _commentViewTarget && _donateRemaining < 0) OfferDonation(row);
    }
    ScheduleComments(row);
}

void GameLiveManager::ScheduleComments(const Milestoneset& row) {
    // All bubbles of a wave share one lifetime, the base plus one draw per comment, while the
    // delays add up: draws of 1, 2 and 1.5 show them after 1, 3 and 4.5 seconds.
    auto duration = static_cast<float>(row.BaseTimeDurationComment());
    for (int i = 0; i < row.MaxComment(); ++i) duration += Draw(row.TimeDeltaDurationComment());
    float delay = 0;
    for (int i = 0; i < row.MaxComment(); ++i) {
        delay += Draw(row.TimeDelayComment());
        engine::Timer::DelayedCall(
            delay, [this, duration] { ShowComment(duration); }, this);
    }
}

void GameLiveManager::ShowComment(float duration) {
    if (!engine::IsActive(m_content)) return;
    // Counted before the prompt is checked, so comments that it holds back still bring the next
    // donation closer.
    ++_commentView;
    ++_commentCountForReply;
    if (m_replyToChatGO->ActiveSelf()) return;

    engine::Object* object = Hub().GamePoolingManager().GetLiveCommentInstance(*m_content);
    ChatPopupMenu* bubble = object ? object->Get<ChatPopupMenu>() : nullptr;
    if (!bubble) return;
    object->SetActive(true);
    object->MoveToLast();
    // The bubble keeps these actions, so they cannot outlive it.
    const engine::Action giveBack = [object] { Hub().GamePoolingManager().ReturnLiveCommentInstance(object); };
    bubble->Set(
        duration, [bubble, giveBack] { bubble->MoveOffscreen(giveBack); }, giveBack);
    bubble->MoveOnscreen();
    FillBubble(*bubble, NextComment());
}

// A show opens with the chat's greetings, in their order, each time the game starts and for each new customer; later
// comments fit the milestone.
LiveComment GameLiveManager::NextComment() {
    const GameState& state = Hub().GameState();
    if (std::exchange(_showCustomer, state.Customer) != state.Customer) _showComments = 0;
    LiveComment opening = LiveDatabase::GetOpeningComment(_showComments++, true);
    // An empty ID means the greetings have run out. The key below joins customer and milestone, as
    // in "c2:3".
    if (!opening.ID.empty()) return opening;
    return LiveDatabase::GetRandomComment(state.Customer + ":" + std::to_string(state.GetMilestone()), true);
}

void GameLiveManager::OfferDonation(const Milestoneset& row) {
    // Set before the early return, so a dropped offer also has to wait out this time before
    // RunWave tries again. The value only decides whether the card shows; the sum comes from
    // RandomOfferAmount.
    _donateRemaining = static_cast<float>(row.DonateDurationCommentView());
    const double value = Hub().GameState().TotalMoneyPerSecond() * _donateRemaining;
    GameAdsManager& ads = Hub().GameAdsManager();
    if (ads.RWRandomShowing() || !_donateCard || value <= 0) return;

    const LiveName donor = LiveDatabase::GetRandomName();
    if (m_replyToChatGO->ActiveSelf())
        m_donateGO->MoveToLast();
    else
        m_donateGO->MoveToFirst();
    engine::SceneObjectExtensions::Active(m_donateGO, value >= 1);
    // Drawn once, so the card, the claim and the analytics all name the same sum.
    const double amount = ads.RandomOfferAmount();
    _donateCard->Set(donor.Name, "$" + engine::Currency::KiloFormat(amount), true,
                     [this, amount] { ClaimDonation(amount); });
    Hub().GameAnalyticsManager().DonateShow(1, amount);
}

void GameLiveManager::ClaimDonation(double amount) {
    Hub().MenuManager().DeactiveHoldUpgrade();
    Hub().GameAdsManager().ShowRewardedVideo([this, amount] {
        Hub().MenuManager().DisplayRewardedPopup(amount, "random");
        Hub().GameAnalyticsManager().DonateClaim(1, amount);
        Hub().GameState().userProperties.IncreaseReceiveDonateTimes(1);
        Hub().GameState().IncreaseRWDonateShown();
        _commentView = 0;
    });
}

void GameLiveManager::CountDownDonation() {
    _donateRemaining -= engine::Time().delta;
    // The amount suits the income of the customer who was left, and would be paid to the next one.
    if (!Hub().RoomManager().IsRoomLoaded()) _donateRemaining = std::min(_donateRemaining, 0.0f);
    if (!_donateCard || !m_donateGO->ActiveInScene()) return;

    const int seconds = std::max(0, engine::TruncateToInt(_donateRemaining));
    // Rewrites the text just when the whole second changes: 4.9 and 4.1 both read 4.
    if (std::exchange(_donateSecondsShown, seconds) != seconds)
        _donateCard->UpdateTimeRemaining("Click to claim(" + std::to_string(seconds) + "s)");
    // The card also goes when no rewarded ad is ready, and a new offer then needs a full count of
    // comments.
    if (_donateRemaining > 0 && Hub().GameAdsManager().IsRewardedReady()) return;
    engine::SceneObjectExtensions::Active(m_donateGO, false);
    _commentView = 0;
}

}  // namespace game
