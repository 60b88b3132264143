#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "play/player/Journal.h"
#include "play/player/Ledger.h"
#include "support/GameFixture.h"

namespace {

// A customer who earns, watched by the soak's ledger. Each payment is made in the frame of the events before it.
class LedgerTest : public test::GameFixture {
protected:
    struct Payment {
        std::vector<std::string> events;
        double secondsOfIncome;
        int times = 1;
        int gemsSpent = 0;
    };

    std::string FaultAfter(const std::vector<Payment>& payments, double secondsEarnedBefore = 0) {
        SeedSave(R"({"MyName": "Ana", "Tasks": [{"ID": 1, "Customer": "C1", "Level": 3}], "Procession": {"Gem": 500},
            "Users": [{"Name": "C1", "Money": 1000, "TutorialViewed": ["S1", "S4", "S5", "S6", "S7", "All"]}]})");
        Start();
        game::GameState& state = game::Hub().GameState();
        state.TotalMoneyEarned += state.TotalMoneyPerSecond() * secondsEarnedBefore;
        player::Journal journal;
        auto& ledger = driver->World().Scenes().Persistent().AddRoot("Observers").Add<player::Ledger>(journal);
        Step(2);
        for (const Payment& payment : payments) {
            for (const std::string& event : payment.events) ledger.Record(event);
            for (int time = 0; time < payment.times; ++time)
                state.AddMoney(state.TotalMoneyPerSecond() * payment.secondsOfIncome);
            state.Procession.Gem -= payment.gemsSpent;
            Step(0.5);
        }
        return journal.Fault();
    }
};

TEST_F(LedgerTest, PassesRewardsThatLookLikeIdleIncomeAndCatchesWhatWasNotOffered) {
    EXPECT_EQ(FaultAfter({{{"trivia_answer", "trivia_claim"}, 1}}), "");
    EXPECT_EQ(FaultAfter({{{"trivia_answer", "trivia_claim"}, 10}, {{"trivia_answer", "trivia_claim"}, 1}}), "");
    const std::string unexplained = " s of income were paid for no open offer";
    EXPECT_TRUE(
        FaultAfter({{{"trivia_answer", "trivia_claim"}, 1}, {{"trivia_claim"}, 1}}).starts_with("1.0" + unexplained));
    EXPECT_TRUE(FaultAfter({{{"trivia_claim"}, 2}}).starts_with("2.0" + unexplained)) << "never offered";
    EXPECT_TRUE(FaultAfter({{{}, 1.5}}).starts_with("1.5" + unexplained));
    const Payment afterNoVideo{{"trivia_answer", "trivia_claim_ads"}, 1};  // without ads it is paid at once
    EXPECT_EQ(FaultAfter({afterNoVideo, afterNoVideo, {{}, 0}, {{}, 0}}), "");
    EXPECT_EQ(FaultAfter({{{}, 0}, {{}, 0}, {{}, 0}}, 2e15), "") << "the running total keeps few digits of the income";
    EXPECT_EQ(FaultAfter({{{}, 0}, {{}, 0}, {{}, 0}, {{}, 0}}, 1.2e16), "")
        << "a second of income may read as nearly two";
    EXPECT_EQ(FaultAfter({{{"softcurrency_buy", "softcurrency_buy"}, 300, 2, 200}}), "") << "two fingers, two packages";
    EXPECT_TRUE(FaultAfter({{{"softcurrency_buy"}, 300, 2, 100}}).starts_with("300.0" + unexplained));
}

// Where the income is tiny beside the running total, the rounding is wider than a tap's pay: a tap's claim must take
// its own credit, not the second of idle income paid in the same frame.
TEST_F(LedgerTest, ATapAndASecondOfIncomeInOneFrameEachTakeTheirOwnCredit) {
    SeedSave(R"({"MyName": "Ana", "Tasks": [{"ID": 1, "Customer": "C1", "Level": 3}], "TotalMoneyEarned": 8e15,
        "Users": [{"Name": "C1", "Money": 1000, "TutorialViewed": ["S1", "S4", "S5", "S6", "S7", "All"]}]})");
    Start();
    game::GameState& state = game::Hub().GameState();
    player::Journal journal;
    auto& ledger = driver->World().Scenes().Persistent().AddRoot("Observers").Add<player::Ledger>(journal);
    Step(2);
    const double income = state.TotalMoneyPerSecond();
    ASSERT_LT(income, 8e15 * 1e-15) << "the rounding must be wider than both payments";
    const double tap = 1;
    ledger.Record("click_money", {{"money", tap}});
    state.AddMoney(income);  // as idle income comes first in a frame
    state.AddMoney(tap);
    Step(0.5);
    EXPECT_EQ(journal.Fault(), "");
}

}  // namespace
