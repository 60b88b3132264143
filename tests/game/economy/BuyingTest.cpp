/*
 * Checks how cards spend and earn money: rounded costs with the epic's discount, income per
 * second, and single, tenfold and held purchases, along with what has to interrupt them. Each test
 * starts the game on a small chapter of its own, drives it by taps or raw touches, and reads
 * money, levels and events from the shared state. Several of them count on the 100 that a game
 * starts with.
 */
#include "engine/ui/Rect.h"
#include "game/content/EpicDatabase.h"
#include "game/economy/EconomyFixture.h"

namespace test {
namespace {

using BuyingTest = EconomyFixture;

TEST_F(BuyingTest, CostsAreShownRoundedAndChargedExactlyLessTheEpic) {
    StartWith({{.map = "Hair", .costs = {7, 20, 150.7, 30}}});
    const game::Dataset& task = *game::MainDatabase::Get("C1", 1);
    // The costs are indexed by the current level, so level 1 pays costs[1] = 20 and level 2 pays
    // 150.7, cut to 150. Ten levels from level 1 stop at the end of the list: 20 + 150 + 30 = 200.
    // Past the end, or with a count of 0, the total is 0.
    const std::tuple<int, int, double> totals[] = {{1, 1, 20}, {2, 1, 150}, {1, 10, 200}, {4, 1, 0}, {1, 0, 0}};
    for (const auto& [level, count, total] : totals) EXPECT_DOUBLE_EQ(Tab().GetTotalCost(task, level, count), total);

    State().IncreaseEpicLevel("E4");
    // The bonus is a percentage. The assertion below makes sure that it is not 0, as the checks
    // after it would then pass without any discount.
    const double share = 1 - game::EpicDatabase::CurrentBonus("E4") / 100;
    ASSERT_LT(share, 1);
    EXPECT_NEAR(Tab().GetTotalCost(task, 2, 1), 150 * share, 1e-9);
    // This cost keeps the fraction that the shown total drops, so it starts from 150.7 and not
    // from 150.
    EXPECT_NEAR(Tab().GetCostEpicUpgrade(task, 2), 150.7 * share, 1e-9);
}

TEST_F(BuyingTest, IncomeFollowsLevelsAndTheEpicAndSkipsLockedTasks) {
    StartWith({{.map = "Hair", .costs = {0, 1, 1, 1}, .incomes = {2, 5}},
               {.map = "Hand_Base", .incomes = {100}, .needs = "Hair"}});
    EXPECT_TRUE(Card(2)->IsLocked());
    EXPECT_EQ(Rooms().TotalMoneyPerSecond(), 2);
    // The two taps lead from level 1 to level 3, but there are only two incomes: level 2 already
    // pays the 5, and level 3 pays it again.
    TapCard(1);
    TapCard(1);
    EXPECT_EQ(Rooms().TotalMoneyPerSecond(), 5) << "past its end the income list pays its last entry";
    State().IncreaseEpicLevel("E1");
    EXPECT_NEAR(Rooms().TotalMoneyPerSecond(), 5 * (1 + game::EpicDatabase::CurrentBonus("E1") / 100), 1e-9);
}

TEST_F(BuyingTest, ExactMoneyBuysAndLessOnlyShowsTheHint) {
    StartWith({{.map = "Hair", .costs = {0, 100, 1, 1}}});
    // The next level costs exactly the 100 at hand. The room already reports that money is out,
    // yet the purchase must still go through.
    EXPECT_TRUE(Rooms().IsOutOfMoney()) << "a cost equal to the money does not count";
    TapCard(1);
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(State().GetMoney(), 0);
    TapCard(1);
    EXPECT_EQ(Level(1), 2);
    EXPECT_TRUE(Sees("Not enough"));
    // The refused tap sends no event, so only the first one is counted.
    EXPECT_EQ(Events("task_upgrade").size(), 1U);
}

// The press that shows the hint may go on to drag the list.
TEST_F(BuyingTest, TheHintStaysOverItsCardWhileTheListMoves) {
    std::vector<Task> tasks;
    // Five cards give the list something to scroll, and no game starts with the million that a
    // level costs.
    for (const char* map : {"Hair", "Hand_Base", "Face._Makeup", "Face._Lips", "Face._DustTexture"})
        tasks.push_back({.map = map, .costs = {0, 1e6}});
    StartWith(tasks);
    // Both are references to the live rectangles, so their positions are read anew after the drag,
    // while the starting point is copied.
    const engine::Rect& card = engine::RectOf(Card(2)->Owner());
    const engine::Rect& hint = engine::RectOf(*engine::Find("MainScreen/NoMoney"));
    const engine::Vec2 pressed = card.WorldPosition();
    engine::Vec2 at = Control("Content/2")->at;
    driver->Down(at);
    for (int step = 0; step < 6; ++step) {
        at.x -= 30;
        driver->Move(at);
    }
    ASSERT_TRUE(Sees("Not enough"));
    ASSERT_LT(card.WorldPosition().x, pressed.x - 100) << "the list has moved";
    EXPECT_NEAR(glm::distance(hint.WorldPosition(), card.WorldPosition()), 0, 1);
    driver->Up(at);

    // The hint is not below the list, so hiding the list does not hide it by itself: it has to
    // notice that its card is gone.
    Tab().Owner().Child("List")->SetActive(false);
    Step(0.1);
    EXPECT_FALSE(Sees("Not enough")) << "its card has gone";
}

TEST_F(BuyingTest, TenfoldSpeedBuysWhatIsAffordableAndStopsAtTheLastLevel) {
    StartWith({{.map = "Hair", .costs = std::vector<double>(8, 30)}, {.map = "Hand_Base"}});
    State().UpgradeSpeed = 1;
    Tab().ButtonClicked(game::MainDatabase::Get("C1", 1), *Card(1));
    // The 100 pays for three of the ten levels at 30 each, which leads from level 1 to 4 and
    // leaves 10.
    EXPECT_EQ(Level(1), 4);
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M1"), 3);
    SetMoney(1000);
    TapCard(1);
    // Only four levels are left before the eighth and last, so 4 * 30 = 120 is taken from the
    // 1000.
    EXPECT_EQ(Level(1), 8);
    EXPECT_EQ(State().GetMoney(), 880);
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M3"), 1);
}

TEST_F(BuyingTest, HoldingRepeatsAfterADelayUntilTheMoneyRunsOut) {
    StartWith({{.map = "Hair", .costs = std::vector<double>(30, 10)}});
    const engine::Vec2 card = Control("Content/1")->at;
    driver->Down(card);
    Step(0.25);
    // A quarter of a second is still within the delay, so the press has bought nothing yet. The
    // two seconds after it are enough for ten purchases at 10, which use up the 100.
    EXPECT_EQ(Level(1), 1);
    Step(2);
    driver->Up(card);
    EXPECT_EQ(Level(1), 11);
    EXPECT_EQ(State().GetMoney(), 0);
}

TEST_F(BuyingTest, AHoldEndsWhenASecondFingerOpensAnotherScreen) {
    StartWith({{.map = "Hair", .costs = std::vector<double>(30, 1)}});
    const engine::Vec2 card = Control("Content/1")->at;
    const engine::Vec2 settings = Control("SettingButton")->at;
    Card(1)->m_UpgradeCycle = 0;  // a purchase in every frame of the hold
    driver->Down(card);
    Step(0.5);
    driver->Touch(engine::InputEvent::Kind::Down, settings, 1);
    driver->Frame();
    // Read before the second finger lifts, so that even one purchase in the frame of its release
    // would show. At 1 a level the money cannot run out and end the hold by itself.
    const int levelAtTheOpening = Level(1);
    driver->Touch(engine::InputEvent::Kind::Up, settings, 1);
    driver->Frame();
    ASSERT_TRUE(Shows("Screens/Settings"));
    Step(0.5);
    driver->Up(card);
    EXPECT_EQ(Level(1), levelAtTheOpening) << "the cards bought on under the settings screen";
}

TEST_F(BuyingTest, ALetterOpenedByASecondFingerEndsTheHold) {
    StartWith({{.map = "Hair", .costs = std::vector<double>(30, 1)}});
    game::Hub().ShowMinigames(0);
    // The button has to be there before its position is read below.
    ASSERT_TRUE(WaitFor("MailButton"));
    const engine::Vec2 card = Control("Content/1")->at;
    const engine::Vec2 mail = Control("MailButton")->at;
    Card(1)->m_UpgradeCycle = 0;
    driver->Down(card);
    Step(0.5);
    driver->Touch(engine::InputEvent::Kind::Down, mail, 1);
    driver->Frame();
    const int levelAtTheOpening = Level(1);
    driver->Touch(engine::InputEvent::Kind::Up, mail, 1);
    driver->Frame();
    ASSERT_TRUE(Shows("Conference/Open"));
    Step(0.5);
    driver->Up(card);
    EXPECT_EQ(Level(1), levelAtTheOpening) << "the card bought on under the letter";
}

// The task is finished as the letter opens: its choice waits for the letter, and the interface stays dimmed under it.
TEST_F(BuyingTest, ATaskFinishedAsALetterOpensWaitsForTheLetterToClose) {
    StartWith({{.map = "Hair", .costs = {0, 1}}});
    game::Hub().ShowMinigames(0);
    ASSERT_TRUE(WaitFor("MailButton"));
    // With no time after the tap, the letter opens before the chooser of the finished task can.
    TapCard(1, 0);
    game::Hub().MenuManager().ShowMinigamePopup();
    Step(3);
    ASSERT_TRUE(Shows("Conference/Open"));
    EXPECT_FALSE(game::Hub().MenuManager().DecoOptionalPopupActive()) << "the chooser came up over the letter";
    EXPECT_FALSE(Shows("Footer/Bar"));
    Tap("Decline");
    EXPECT_TRUE(driver->StepUntil([] { return game::Hub().MenuManager().DecoOptionalPopupActive(); }, 3));
    Choose(1);
    EXPECT_TRUE(driver->StepUntil([] { return Shows("Footer/Bar"); }, 3)) << "the interface is back after the choice";
}

TEST_F(BuyingTest, ATapOnTheRoomEarnsAndADragTurnsHerInstead) {
    StartWith({{.map = "Hair", .incomes = {250}}});
    // Keeps income out of the sums: the task earns 250, and the exact comparison at the end comes
    // after a whole second.
    State().SetReady(false);
    const double before = State().GetMoney();
    driver->Tap({270, 500});
    EXPECT_EQ(State().GetMoney(), before + 3);

    driver->Down({200, 500});
    for (const float x : {230.0f, 260.0f, 290.0f}) driver->Move({x, 500});
    // Her forward axis has swung towards positive x, the way the finger moved. Once it lifts she
    // turns back, and a w of 1 is the rotation at rest.
    EXPECT_GT((engine::Find("Player")->rotation * engine::Vec3(0, 0, 1)).x, 0.3f);
    driver->Up({290, 500});
    Step(1);
    EXPECT_NEAR(engine::Find("Player")->rotation.w, 1, 1e-4);
    EXPECT_EQ(State().GetMoney(), before + 3);
}

}  // namespace
}  // namespace test
