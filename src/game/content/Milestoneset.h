#pragma once

#include <memory>

#include "engine/base/Json.h"
#include "engine/base/Math.h"

namespace game {

// The pace of the live stream and the press conference during one milestone. A pair is a range to draw from.
// No value is negative, and a sum of two fits an int.
class Milestoneset {
public:
    Milestoneset(int id, const engine::Json& node);

    int ID() const { return _id; }
    int BotView() const { return _botView; }  // the fewest viewers
    engine::Vec2 TopView() const { return _topView; }
    int IncreaseViewTime() const { return _increaseViewTime; }
    int DecreaseViewTime() const { return _decreaseViewTime; }
    engine::Vec2 TimeAppearEvent() const { return _timeAppearEvent; }  // seconds between waves of comments
    int MaxComment() const { return _maxComment; }
    int BaseTimeDurationComment() const { return _baseTimeDurationComment; }
    engine::Vec2 TimeDeltaDurationComment() const { return _timeDeltaDurationComment; }
    engine::Vec2 TimeDelayComment() const { return _timeDelayComment; }
    engine::Vec2 DonateCommentView() const { return _donateCommentView; }  // comments before a donation
    int DonateDurationCommentView() const { return _donateDurationCommentView; }
    engine::Vec2 ReplyCommentView() const { return _replyCommentView; }  // comments before the reply game
    int ReplyDurationCommentView() const { return _replyDurationCommentView; }
    int ReplyCommentCount() const { return _replyCommentCount; }
    int ReplyBadCommentCount() const { return _replyBadCommentCount; }
    int ReplyReward() const { return _replyReward; }
    int RangeView() const { return _rangeView; }  // the step of the viewer count
    int InterviewQuestion() const { return _interviewQuestion; }
    int InterviewReaction() const { return _interviewReaction; }

private:
    int _id;
    int _botView;
    engine::Vec2 _topView;
    int _increaseViewTime;
    int _decreaseViewTime;
    engine::Vec2 _timeAppearEvent;
    int _maxComment;
    int _baseTimeDurationComment;
    engine::Vec2 _timeDeltaDurationComment;
    engine::Vec2 _timeDelayComment;
    engine::Vec2 _donateCommentView;
    int _donateDurationCommentView;
    engine::Vec2 _replyCommentView;
    int _replyDurationCommentView;
    int _replyCommentCount;
    int _replyBadCommentCount;
    int _replyReward;
    int _rangeView;
    int _interviewQuestion;
    int _interviewReaction;
};
using MilestonesetRef = std::shared_ptr<const Milestoneset>;

}  // namespace game
