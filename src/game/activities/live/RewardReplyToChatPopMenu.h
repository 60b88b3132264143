#pragma once

#include <string>

#include "game/ui/AdsPopupMenu.h"

namespace game {

// The result of a reply-to-chat game. Of its claims and its close, one runs, once.
class RewardReplyToChatPopMenu : public AdsPopupMenu {
public:
    enum class ReplyToChatResultEvent { reply_to_chat_claim, reply_to_chat_claim_ads, reply_to_chat_lose };

    void OnSetup(double amount, double amountExtra, int countCorrect, int countComment,
                 std::function<void(double)> claimed, engine::Action close);
    void OnClickClaim();
    void OnClickClaimExtra();
    void OnClickClose();

    engine::Handle<engine::Object> goReward;
    engine::Handle<engine::Object> goLose;
    engine::Handle<engine::Text> txtReward;
    engine::Handle<engine::Text> txtRewardExtra;
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Text> txtLoseContent;
    engine::Handle<engine::Text> txtTitle;
    std::string strContent;      // {0} is the score, {1} a line break
    std::string strLoseContent;  // in these two {0} is a line break, {1} the score
    std::string strWinContent;
    std::string strLoseTitle = "YOU LOSE";
    std::string strWinTitle = "YOUR REWARD";

private:
    void Settle(ReplyToChatResultEvent result);

    int countCorrectComment = 0;
    std::function<void(double)> onClaimed;
    engine::Action onClose;
    double rewardReply = 0;
    double rewardExtra = 0;
    bool _isOpen = false;
};

}  // namespace game
