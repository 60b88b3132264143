/*
 * Shows the score and pay of a finished chat game and reports the player's choice back to the
 * caller. OnSetup stores the amounts and callbacks and opens the popup; the three click handlers
 * all end in Settle, which logs the result, runs one callback and moves the popup away. They share
 * _isOpen, which OnSetup sets and Settle clears, so a new result needs a new OnSetup.
 */
#include "game/activities/live/RewardReplyToChatPopMenu.h"

#include <array>

#include "engine/base/Currency.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

// The second pass also scans the text put in by the first, so `first` must not contain "{1}".
std::string Fill(std::string_view format, std::string_view first, std::string_view second) {
    return engine::ReplaceAll(engine::ReplaceAll(format, "{0}", first), "{1}", second);
}

}  // namespace

void RewardReplyToChatPopMenu::OnSetup(double amount, double amountExtra, int countCorrect, int countComment,
                                       std::function<void(double)> claimed, engine::Action close) {
    rewardReply = amount;
    rewardExtra = amountExtra;
    countCorrectComment = countCorrect;
    onClaimed = std::move(claimed);
    onClose = std::move(close);
    _isOpen = true;
    txtReward->SetText(engine::Currency::KiloFormat(amount));
    txtRewardExtra->SetText(engine::Currency::KiloFormat(amountExtra));

    const bool won = countCorrect > 0;
    const std::string score = std::to_string(countCorrect) + "/" + std::to_string(countComment);
    txtTitle->SetText(won ? strWinTitle : strLoseTitle);
    goReward->SetActive(won);
    goLose->SetActive(!won);
    // Of 5 comments, 0 right takes the lose text, 5 the win text and 3 the plain one. A score of
    // 0/0 counts as lost, because this test comes before the comparison.
    if (!won)
        txtLoseContent->SetText(Fill(strLoseContent, "\n", score));
    else if (countCorrect == countComment)
        txtContent->SetText(Fill(strWinContent, "\n", score));
    else
        txtContent->SetText(Fill(strContent, score, "\n"));
    ShowBackButton();
}

void RewardReplyToChatPopMenu::OnClickClaim() {
    if (!_isOpen) return;
    OnBack();
    Settle(ReplyToChatResultEvent::reply_to_chat_claim);
}

void RewardReplyToChatPopMenu::OnClickClaimExtra() {
    if (!_isOpen) return;
    // _isOpen stays true until the callback reaches Settle, so the plain claim still works if the
    // video brings no reward.
    Hub().GameAdsManager().ShowRewardedVideo([this] { Settle(ReplyToChatResultEvent::reply_to_chat_claim_ads); });
}

void RewardReplyToChatPopMenu::OnClickClose() {
    Settle(ReplyToChatResultEvent::reply_to_chat_lose);
}

void RewardReplyToChatPopMenu::Settle(ReplyToChatResultEvent result) {
    // Reads and clears the flag in one step, before the callbacks run, so a callback that leads
    // back here cannot settle twice.
    if (!std::exchange(_isOpen, false)) return;
    // Indexed by the enum's value, so the order must match ReplyToChatResultEvent:
    // reply_to_chat_claim_ads is 1 and takes the second name.
    static constexpr std::array Names{"reply_to_chat_claim", "reply_to_chat_claim_ads", "reply_to_chat_lose"};
    Hub().GameAnalyticsManager().ReplyToChatResult(Names[static_cast<size_t>(result)], countCorrectComment);
    if (result == ReplyToChatResultEvent::reply_to_chat_lose)
        engine::Invoke(onClose);
    else
        engine::Invoke(onClaimed, result == ReplyToChatResultEvent::reply_to_chat_claim ? rewardReply : rewardExtra);
    if (!IsMovingOff()) MoveOffscreen();
}

}  // namespace game
