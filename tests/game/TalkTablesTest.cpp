/*
 * Checks how the tables for interviews, live chat and trivia choose their rows: which ones fit a
 * customer and milestone, how soon one may come again and what is returned when nothing fits. Each
 * test adds a small JSON table to its own world and loads it before asking. The databases are
 * called without an instance and remember what they have handed out, so the order of draws within
 * a test matters. Random choices are drawn many times, which makes it very unlikely that a
 * possible result is missed.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/Assets.h"
#include "game/content/InterviewDatabase.h"
#include "game/content/LiveDatabase.h"
#include "game/content/TriviaDatabase.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;

class TalkTablesTest : public testing::Test {
protected:
    test::TestWorld run{test::TestWorld::Assets::Own};
};

TEST_F(TalkTablesTest, InterviewQuestionsFitTheCustomerAndKeepTheirAnswerIds) {
    run.AddAsset("texts/interview.json", R"({"reactions": {"Good": ["Bravo"]}, "questions": [
        {"ID": "A", "Answer": ["yes", "no"], "Answer_ID": ["Good"]},
        {"ID": "B", "Question_ID": ["C1:3", "C2:4", "C1:3"]}]})");
    InterviewDatabase::LoadDatabase();
    // A names no milestone and fits anywhere, while B lists C1:3 twice and counts twice: three in
    // all. Asking for fewer cuts the list, and a negative number gives none.
    EXPECT_EQ(InterviewDatabase::GetQuestion("C1", 3, 9).size(), 3U);
    EXPECT_EQ(InterviewDatabase::GetQuestion("C1", 3, 2).size(), 2U);
    EXPECT_TRUE(InterviewDatabase::GetQuestion("C1", 3, -1).empty());

    std::set<std::string> firstAnswers;
    for (int draw = 0; draw < 20; ++draw) {
        // Only A fits C1 at milestone 4. Its answers change places between draws but keep their
        // IDs, and "no", which has none in the table, gets an empty one.
        const AnswerID first = InterviewDatabase::GetQuestion("C1", 4, 9).at(0)->Answers.at(0);
        firstAnswers.insert(first.Answer + "=" + first.ID);
    }
    EXPECT_THAT(firstAnswers, ElementsAre("no=", "yes=Good"));
    // A single text is repeated to fill the number asked for, while an unknown grade gives an
    // empty list.
    EXPECT_THAT(InterviewDatabase::GetReaction("Good", 2), ElementsAre("Bravo", "Bravo"));
    EXPECT_TRUE(InterviewDatabase::GetReaction("Bad", 2).empty());
}

TEST_F(TalkTablesTest, LiveCommentsFitTheMilestoneAndDrawTheirReactions) {
    run.AddAsset("texts/live.json", R"({"comment": [
        {"ID": "any", "Comment": "Hi", "Milestone": "", "Property": "", "heart": "2:5"},
        {"ID": "late", "Milestone": "C1:10", "Property": "bad"}, {"ID": "other", "Milestone": "C2:1"}]})");
    LiveDatabase::LoadDatabase();
    std::set<std::string> seen;
    for (int draw = 0; draw < 60; ++draw) {
        const LiveComment comment = LiveDatabase::GetRandomComment("C1:1", true);
        seen.insert(comment.ID == "any" ? std::to_string(comment.Reactions.at(3).Current) : comment.ID);
    }
    // The range "2:5" leaves out its upper end, so hearts are 2, 3 or 4. The row for C1:10 is
    // drawn for C1:1 as well, as its text begins with it, but the one for C2:1 is not.
    EXPECT_THAT(seen, ElementsAre("2", "3", "4", "late"));
    EXPECT_EQ(LiveDatabase::GetRandomCommentReply("bad").ID, "late");
    EXPECT_EQ(LiveDatabase::GetRandomCommentReply("good").ID, "");

    run.AddAsset("texts/live.json", R"({"comment": [{"ID": "1", "heart": "many"}]})");
    // A range that is not a number must fail while loading, not later during a draw.
    EXPECT_THROW(LiveDatabase::LoadDatabase(), engine::AssetError);
}

TEST_F(TalkTablesTest, ConferencesAtOneMilestoneAskEveryQuestionBeforeOneAgain) {
    std::string questions;
    for (int i = 0; i < 9; ++i) questions += fmt::format(R"({{"ID": "Q{}", "Question_ID": ["C1:2"]}},)", i);
    run.AddAsset("texts/interview.json",
                 R"({"questions": [)" + questions + R"({"ID": "other", "Question_ID": ["C1:3"]}]})");
    InterviewDatabase::LoadDatabase();
    for (int round = 0; round < 10; ++round) {
        std::set<std::string> asked;
        for (int conference = 0; conference < 3; ++conference)
            for (const InterviewQuestionRef& question : InterviewDatabase::GetQuestion("C1", 2, 3))
                asked.insert(question->ID());
        // Three conferences of three questions use up all nine, so one repeat would leave 8. Ten
        // rounds also test the point where the pool starts anew.
        EXPECT_EQ(asked.size(), 9U) << "round " << round;
    }
}

TEST_F(TalkTablesTest, ChatLinesComeBackLateAFansOwnNeverAndTheOpeningOnlyAtTheStart) {
    std::string lines;
    for (int i = 0; i < 9; ++i) lines += fmt::format(R"({{"ID": "{}", "Milestone": "C1:1"}},)", i);
    run.AddAsset("texts/live.json", R"({"name": [{"Name": "nana", "Sprite": "cat"}, {"Name": "bob", "Sprite": "dog"}],
        "comment": [)" + lines + R"({"ID": "toast", "Milestone": "", "Fan": "nana"},
        {"ID": "hello", "Milestone": "start"}, {"ID": "again", "Milestone": "start"}]})");
    LiveDatabase::LoadDatabase();
    // Opening lines are counted from 0 in table order: 1 is the second "start" row, and 2 is past
    // the end and gives an empty comment.
    EXPECT_EQ(LiveDatabase::GetOpeningComment(1, true).ID, "again");
    EXPECT_EQ(LiveDatabase::GetOpeningComment(2, true).ID, "");

    std::vector<std::string> shown;
    for (int draw = 0; draw < 200; ++draw) shown.push_back(LiveDatabase::GetRandomComment("C1:1", true).ID);
    EXPECT_EQ(std::ranges::count(shown, "toast"), 1);
    EXPECT_EQ(std::ranges::count(shown, "hello") + std::ranges::count(shown, "again"), 0);
    std::map<std::string, size_t> last;
    for (size_t draw = 0; draw < shown.size(); ++draw) {
        if (last.contains(shown[draw])) {
            // At least five other lines must come between two showings of the same one.
            EXPECT_GE(draw - last[shown[draw]], 6U) << shown[draw] << " at " << draw;
        }
        last[shown[draw]] = draw;
    }
    EXPECT_EQ(LiveDatabase::NameOf({.ID = "toast", .Fan = "nana"}).Sprite, "cat");
    EXPECT_EQ(LiveDatabase::NameOf({.ID = "toast", .Fan = "gone"}).Name.empty(), false) << "a stranger speaks for her";
}

TEST_F(TalkTablesTest, TriviaIsTakenOutPutBackAndRemovedByQuestion) {
    using namespace TriviaDatabase;
    run.AddAsset("texts/Trivia.json", R"({"TriviaB": [{"ID": "1A"}, {"ID": "12A"}, {"ID": "12C"}, {"ID": "112A"}]})");
    // "1A" is left out as already used, and the unknown "gone" does no harm. 12A, 12C and 112A
    // remain.
    LoadDatabase("B", {"1A", "gone"});
    EXPECT_EQ(GetTriviaCountByLevel("A"), 2);
    EXPECT_EQ(GetRandomTriviaWithLevel("B").id, "");

    const Trivia taken = GetRandomTriviaWithLevel("C");
    EXPECT_EQ(GetTriviaCount(), 2);
    // Putting the same question back twice must not double it, and an empty one must not be added.
    for (const Trivia& back : {taken, taken, Trivia{}}) AddTrivia(back);
    EXPECT_THAT(GetListIDRemoveTrivia(12), ElementsAre("12A", "12C"));
    RemoveTrivia(12);
    EXPECT_EQ(GetPreviousTriviaLowerLevel("12", "A").id, "");
    // Removing 12 must not touch 112A, although that ID ends in the same letters. Fetching it here
    // also takes it out, which leaves the count at 0.
    EXPECT_EQ(GetPreviousTriviaLowerLevel("112", "A").id, "112A");
    EXPECT_EQ(GetTriviaCount(), 0);
}

}  // namespace
}  // namespace game
