/*
 * Checks the order in which a trivia walk draws questions, how answers shrink the question table,
 * and what the trivia popup pays and gives back. The walk tests fill the table by hand and ask
 * before each answer; the popup tests start the game at a milestone and tap through its screens.
 * Both read the same global table, so its count tells whether a question was used up or returned.
 */
#include <gmock/gmock.h>

#include "ActivityFixture.h"
#include "engine/device/Random.h"
#include "game/activities/trivia/TriviaPopMenu.h"

namespace {

namespace Table = game::TriviaDatabase;
using testing::EndsWith;
using testing::UnorderedElementsAre;

class Trivia : public test::ActivityFixture {
protected:
    // The table is global and outlives a walk, so a fill begins by loading an empty set. Only the
    // id is given: a number and a level letter are what the walk tests look at.
    static void Fill(const std::vector<std::string>& ids) {
        Table::LoadDatabase("none", {});
        for (const std::string& id : ids) Table::AddTrivia({.id = id});
    }

    void StartWithTrivia(int milestone) {
        SeedConfig(R"({"config_minigames": {"enable": false},
            "config_trivia": {"enable": true, "right": 10, "wrong": 1, "type": "B", "countdown": 2}})");
        StartAt(milestone);
    }

    game::TriviaWalk walk;
};

TEST_F(Trivia, TwoRightAnswersLeadUpAndAWrongOneDownToTheSameQuestion) {
    Fill({"1A", "1B", "2A", "2B", "3A", "3B", "4A", "4B", "5A", "5B"});
    for (int right = 0; right < 2; ++right) {
        EXPECT_THAT(walk.Ask().id, EndsWith("A"));
        walk.AnswerRight();
    }
    const std::string missed = walk.Ask().id;
    ASSERT_THAT(missed, EndsWith("B"));
    walk.AnswerWrong();

    // If 3B was missed, the next draw is the A of another number and the one after it is 3A.
    // Solving 3A finishes both 3A and 3B, so both ids come back to be saved.
    const std::string easier = missed.substr(0, 1) + "A";
    EXPECT_THAT(walk.Ask().id, testing::AllOf(EndsWith("A"), testing::Ne(easier)));
    walk.AnswerRight();
    EXPECT_EQ(walk.Ask().id, easier);
    EXPECT_THAT(walk.AnswerRight(), UnorderedElementsAre(easier, missed));
}

TEST_F(Trivia, TheWalkFindsTheLevelThatIsLeft) {
    Fill({"7C"});
    EXPECT_EQ(walk.Ask().id, "7C");
    walk.AnswerWrong();
    EXPECT_EQ(Table::GetTriviaCount(), 1) << "or the button would never come again";
    EXPECT_EQ(walk.Ask().id, "7C");
}

TEST_F(Trivia, WhateverThePlayerDoesAQuestionAnsweredRightIsNotAskedAgain) {
    engine::Random player(5);
    for (int game = 0; game < 200; ++game) {
        Fill({"1A", "1B", "1C", "2A", "2B", "2C", "3A", "3B", "3C"});
        game::TriviaWalk fresh;
        std::string solved;
        std::vector<std::string> saved;
        while (Table::GetTriviaCount() > 0) {
            const char number = fresh.Ask().id.at(0);
            ASSERT_EQ(solved.find(number), std::string::npos);
            // A put back may also follow an answer in the same turn. After a right one it must not
            // return the solved question to the table.
            const int move = player.Range(0, 3);
            if (move == 0) fresh.AnswerWrong();
            if (move == 1) {
                solved += number;
                for (const std::string& id : fresh.AnswerRight()) saved.push_back(id);
            }
            if (move == 2 || player.Range(0, 2) == 0) fresh.PutBack();
        }
        // The loop ends on an empty table, so all three numbers are solved and each must have
        // handed over its three levels: nine ids.
        EXPECT_EQ(saved.size(), solved.size() * 3) << "a level that is not saved would return at the next start";
    }
}

TEST(TriviaAnswers, AreInCapitalsOnlyWhenShort) {
    const auto capitals = [](size_t right, size_t wrong) {
        return game::TriviaPopMenu::CheckFormatStringAnswer(std::string(right, 'a'), std::string(wrong, 'a'));
    };
    EXPECT_TRUE(capitals(20, 20));
    // 25 with 18 passes while 22 with 23 fails, so the length of the longer answer does not decide
    // alone.
    EXPECT_TRUE(capitals(25, 18));
    EXPECT_FALSE(capitals(18, 26));
    EXPECT_FALSE(capitals(22, 23));
}

TEST_F(Trivia, NoButtonInTheFirstMilestone) {
    StartWithTrivia(0);
    EXPECT_FALSE(WaitFor("TriviaButton", 10));
}

TEST_F(Trivia, EachAnswerPaysItsPlainOrItsDoubledReward) {
    StartWithTrivia(2);
    // Claim pays the reward from the config and Watch twice that: 10 becomes 20, and 1 becomes 2.
    const std::tuple<std::string, std::string, double> rounds[] = {
        {"Correct", "Claim", 10}, {"Correct", "Watch", 20}, {"Wrong", "Claim", 1}, {"Wrong", "Watch", 2}};
    for (const auto& [answer, claim, seconds] : rounds) {
        Tap("TriviaButton");
        Tap("Answers/" + answer);
        EXPECT_EQ(SecondsPaidBy("Rewards/" + claim), seconds) << answer << claim;
    }
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M10"), 2);
    EXPECT_EQ(Events("trivia_show").size(), 4U);
}

TEST_F(Trivia, ClosingReturnsOnlyAnUnsolvedQuestion) {
    StartWithTrivia(2);
    const int all = Table::GetTriviaCount();
    Tap("TriviaButton");
    Tap("Card/Close");
    EXPECT_EQ(Table::GetTriviaCount(), all);

    Tap("TriviaButton");
    Tap("Answers/Correct");
    Tap("Card/Close", 3);
    // A solved question leaves with its three levels. The restart below shows that this was saved.
    EXPECT_EQ(Table::GetTriviaCount(), all - 3);
    Start();
    EXPECT_EQ(Table::GetTriviaCount(), all - 3);
}

}  // namespace
