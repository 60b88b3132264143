/*
 * Reads one milestone's settings from JSON and pulls each number into a fixed range. Out-of-range
 * input is corrected rather than refused, so an odd value never stops the load by itself. The id
 * comes from the caller and is kept as it is.
 */
#include "game/content/Milestoneset.h"

#include <algorithm>

#include "engine/base/FormatUtils.h"

namespace game {
namespace {

// Two of these add up to 2,000,000,000, just under the int limit of 2,147,483,647.
constexpr int LargestValue = 1'000'000'000;
constexpr int MostItems = 100;

int Value(const engine::Json& node) {
    // An entry of -5 becomes 0, and one of 3,000,000 stays as it is.
    return std::clamp(node.Int(), 0, LargestValue);
}

// Of things that are made one by one.
int Count(const engine::Json& node) {
    // The lower ceiling limits how many things one setting can ask for: 250 becomes 100.
    return std::clamp(node.Int(), 0, MostItems);
}

engine::Vec2 Pair(const engine::Json& node) {
    // Both parts are clamped separately and keep their order, so a pair written with the larger
    // number first stays that way.
    return glm::clamp(engine::FormatUtils::StringToVector2(node.Text()), 0.0f, static_cast<float>(LargestValue));
}

}  // namespace

Milestoneset::Milestoneset(int id, const engine::Json& node)
    : _id(id),
      _botView(Value(node["BotView"])),
      _topView(Pair(node["TopView"])),
      _increaseViewTime(Value(node["IncreaseViewTime"])),
      _decreaseViewTime(Value(node["DecreaseViewTime"])),
      _timeAppearEvent(Pair(node["TimeAppearEvent"])),
      _maxComment(Count(node["MaxComment"])),
      _baseTimeDurationComment(Value(node["BaseTimeDurationComment"])),
      _timeDeltaDurationComment(Pair(node["TimeDeltaDurationComment"])),
      _timeDelayComment(Pair(node["TimeDelayComment"])),
      _donateCommentView(Pair(node["DonateCommentView"])),
      _donateDurationCommentView(Value(node["DonateDurationCommentView"])),
      _replyCommentView(Pair(node["ReplyCommentView"])),
      _replyDurationCommentView(Value(node["ReplyDurationCommentView"])),
      _replyCommentCount(Count(node["ReplyCommentCount"])),
      _replyBadCommentCount(Count(node["ReplyBadCommentCount"])),
      _replyReward(Value(node["ReplyReward"])),
      _rangeView(Value(node["Range"])),
      _interviewQuestion(Count(node["InterviewQuestion"])),
      _interviewReaction(Count(node["InterviewReaction"])) {}

}  // namespace game
