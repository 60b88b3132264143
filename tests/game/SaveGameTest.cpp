/*
 * Plays the game with saves on disk and checks that progress, income and time survive restarts,
 * damaged files, odd values, clock changes and a full disk. A test seeds a save or begins without
 * one, starts the game, lets simulated time pass and then looks at the live state or the file.
 * Another Start ends the running game without asking it to save, so only what has reached the disk
 * by then carries over.
 */
#include <limits>

#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/SaveManager.h"
#include "game/room/RoomManager.h"
#include "support/FullDisk.h"
#include "support/GameFixture.h"

namespace game {
namespace {

constexpr const char* EarningSave = R"({"MyName": "Ada", "Procession": {"Gem": 9},
    "userProperties": {"Missions": [{"ID": "M1", "ProcessTimes": 4}]},
    "Users": [{"Name": "C1", "Money": 500, "TutorialViewed": ["All"]}],
    "Tasks": [{"ID": 1, "Customer": "C1", "Level": 5, "Deco": -1}]})";

class SaveGameTest : public test::GameFixture {
protected:
    static GameState& State() { return Hub().GameState(); }
    engine::Json Saved() const { return engine::Json::Parse(ReadFile("game-save.json")); }

    // The seconds of income that are paid while `play` runs.
    static double SecondsPaid(const engine::Action& play) {
        const double before = State().GetMoney();
        play();
        // The rate is read after the play, so it has to be above zero and must not change while
        // `play` runs.
        return (State().GetMoney() - before) / State().TotalMoneyPerSecond();
    }
};

TEST_F(SaveGameTest, ANewGameIsSavedEveryThreeSecondsAndGoesOnAfterAKill) {
    Launch();
    ASSERT_TRUE(driver->StepUntil(GameManager::Exists, 2));
    EXPECT_EQ(driver->World().Scenes().Loaded("Loading"), nullptr);
    // Nothing is on disk 2.8 seconds after the manager appeared, and at 3.2 the first save is
    // there.
    Step(2.8);
    EXPECT_EQ(ReadFile("game-save.json"), "");
    Step(0.4);
    EXPECT_EQ(Saved()["FirstVersion"].Text(), driver->Senses().system.info.appVersion);
    EXPECT_EQ(Saved()["Users"].At(0)["Name"].Text(), "C1");
    EXPECT_EQ(Saved()["Epics"].Size(), 4U);

    State().MyName = "Ada";
    // This reaches 5.8 seconds, just before the second save, so the file still has the empty name.
    // The next 0.4 seconds pass the six-second mark.
    Step(2.6);
    EXPECT_EQ(Saved()["MyName"].Text(), "");
    Step(0.4);
    Start();
    EXPECT_EQ(State().MyName, "Ada");
}

TEST_F(SaveGameTest, UnreadableSavesAreSetAsideAndNeverOverwritten) {
    // The two texts differ so that the files set aside can be told apart. The second one gets a
    // number and leaves the first in place.
    for (const char* damaged : {"{\"Users\": [", "second"}) {
        SeedSave(damaged);
        Start();
        Step(2);
        EXPECT_EQ(Saved()["Customer"].Text(), "C1");
    }
    EXPECT_EQ(ReadFile("game-save.json.bad"), "{\"Users\": [");
    EXPECT_EQ(ReadFile("game-save.json.bad.1"), "second");
}

TEST_F(SaveGameTest, AmountsStayFiniteAndGemsDoNotWrap) {
    constexpr double Largest = std::numeric_limits<double>::max();
    Start();
    // Plain addition would make infinity of the second amount and NaN of the third, and the gems
    // below would overflow an int. Each total has to stop at its largest value, and the restart
    // shows that this value survives the save.
    for (const double amount : {Largest, Largest, std::nan("")}) State().AddMoney(amount);
    for (int i = 0; i < 2; ++i) State().GetProcession().AddGem(std::numeric_limits<int>::max());
    Step(3);
    Start();
    EXPECT_EQ(State().GetMoney(), Largest);
    EXPECT_EQ(State().TotalMoneyEarned, Largest);
    EXPECT_EQ(State().GetProcession().Gem, std::numeric_limits<int>::max());
}

TEST_F(SaveGameTest, AnOddSaveIsPlayedAndAStrangerKeepsHerRecord) {
    SeedSave(
        R"({"Customer": "C9", "EndPlayTime": -1e308, "Epics": [{"ID": "E4", "Level": 999}, {"ID": "E1", "Level": -4}],
        "Users": [{"Name": "C9", "Money": 7}, {"Name": "C1", "Money": -5, "Milestone": 77, "TutorialViewed": ["S99"]}],
        "userProperties": {"Missions": [{"ID": "M1", "Level": 500, "ProcessTimes": 2147483647}]},
        "Tasks": [{"ID": 3, "Customer": "C1", "Level": 9999, "Deco": 40, "Complete": true},
                  {"ID": 4, "Customer": "C1", "Level": -1, "Deco": -1, "Complete": true}, {"ID": 404, "Customer": "C1"}]})");
    Start();
    // The save already asked for C9, and here she is requested again during play. The game stays
    // with C1 both times, yet the record of C9 keeps its 7.
    State().SetCustomer("C9");
    // Ten seconds cover several saves, so the file read below was written by the game and is not
    // the seeded one.
    Step(10);
    EXPECT_TRUE(Hub().RoomManager().IsRoomLoaded());
    EXPECT_EQ(Saved()["Customer"].Text(), "C1");
    EXPECT_EQ(Saved()["Users"].At(0)["Money"].Number(), 7);
}

TEST_F(SaveGameTest, AResetIsSavedAtOnceKeepsTheMissionsAndLoadsTheRoomAfresh) {
    SeedSave(EarningSave);
    Start();
    // The handle turns false once its object is destroyed. It tells a newly loaded room from the
    // old one, although both scenes are called C1.
    const engine::Handle<engine::Object> oldRoom = driver->World().Scenes().Loaded("C1")->Roots().front();
    Hub().GameReset();
    // No step has run since the reset, so the reset itself must have written the file.
    EXPECT_EQ(Saved()["Tasks"].Size(), 0U);
    EXPECT_EQ(Saved()["MyName"].Text(), "");
    EXPECT_EQ(Saved()["Procession"]["Gem"].Int(), 0);
    EXPECT_EQ(Saved()["Users"].At(0)["Money"].Number(), 100);
    // The mission count is kept, while tasks, name, gems and money go back to a new game.
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M1"), 4);

    Step(3);
    EXPECT_FALSE(oldRoom);
    EXPECT_TRUE(Hub().RoomManager().IsRoomLoaded());
    EXPECT_LT(State().GetTaskLevelReal(1), 5);
}

TEST_F(SaveGameTest, AResetFromALaterCustomerTakesHerRoomAway) {
    SeedSave(R"({"Customer": "C2", "Users": [{"Name": "C1", "RevealViewed": true, "TutorialViewed": ["All"]},
        {"Name": "C2", "Money": 500, "TutorialViewed": ["All"]}]})");
    Start();
    ASSERT_TRUE(driver->World().Scenes().Loaded("C2"));
    Hub().GameReset();
    Step(3);
    EXPECT_EQ(Hub().RoomManager().Customer(), "C1");
    EXPECT_TRUE(Hub().RoomManager().IsRoomLoaded());
    EXPECT_TRUE(driver->World().Scenes().Loaded("C1"));
    // The old room has to be unloaded as well. Loading C1 beside it would not be enough.
    EXPECT_FALSE(driver->World().Scenes().Loaded("C2"));
}

TEST_F(SaveGameTest, EachSecondOfIncomeIsPaidOnce) {
    SeedSave(EarningSave);
    Start();
    ASSERT_GT(State().TotalMoneyPerSecond(), 0);
    const auto slowFrames = [&] {
        // 25 frames of 0.4 seconds make 10 seconds of income, even though no frame comes near a
        // full second.
        for (int frame = 0; frame < 25; ++frame) {
            driver->Senses().clock.Advance(0.4);
            driver->World().Step();
        }
    };
    EXPECT_NEAR(SecondsPaid(slowFrames), 10, 1);

    State().SetReady(false);
    EXPECT_EQ(SecondsPaid([&] { Step(5); }), 0);
    driver->Away(100);
    State().SetReady(true);
    State().SetReady(true);
    // One frame pays about 5 seconds, as much as was played while the state was not ready. Neither
    // the 100 seconds away nor the second SetReady adds to it.
    EXPECT_NEAR(SecondsPaid([&] { driver->Frame(); }), 5, 1);
}

TEST_F(SaveGameTest, TheTimeAwayFollowsTheWallClockButIsNeverNegative) {
    SeedSave(EarningSave);
    Start();
    // Saving now sets the moment from which the 600 seconds of the next start are counted.
    Hub().SaveManager().SaveGame();
    Start(600);
    EXPECT_NEAR(Hub().OfflineTimeSeconds(), 600, 2);
    driver->Away(120);
    EXPECT_NEAR(Hub().OfflineTimeSeconds(), 120, 1);

    // The game starts a day before its last save, and the negative difference must count as 0.
    Start(-86'400);
    EXPECT_EQ(Hub().OfflineTimeSeconds(), 0);
    // The wall clock jumps ahead by fifty years, yet two seconds of play pay for about two, so
    // income does not follow that clock.
    driver->Senses().clock.ShiftWallClock(50 * 365 * 86'400.0);
    EXPECT_NEAR(SecondsPaid([&] { Step(2); }), 2, 1);

    // Set back a century while playing: the game still pays by the second, saves and goes on from the save.
    driver->Senses().clock.ShiftWallClock(-100 * 365 * 86'400.0);
    const double played = State().TotalPlayedTime;
    EXPECT_NEAR(SecondsPaid([&] { Step(3); }), 3, 1);
    Start();
    EXPECT_GT(State().TotalPlayedTime, played);
    EXPECT_EQ(State().MyName, "Ada");
}

TEST_F(SaveGameTest, AFullDiskKeepsTheLastGoodSaveAndTheGameCatchesUpOnceThereIsRoom) {
    SeedSave(EarningSave);
    Start();
    Hub().SaveManager().SaveGame();
    const std::string lastGood = ReadFile("game-save.json");
    {
        // The disk stays full until this object leaves the scope.
        const test::FullDisk full;
        Start();
        EXPECT_TRUE(Hub().RoomManager().IsRoomLoaded());
        State().MyName = "Grace";
        // Seven seconds contain at least two attempts to save. Both must fail without touching the
        // old file.
        Step(7);
        EXPECT_EQ(ReadFile("game-save.json"), lastGood);
    }
    // With room again, the next regular save within three seconds writes the new name, with no
    // call to SaveGame.
    Step(3);
    Start();
    EXPECT_EQ(State().MyName, "Grace");
}

}  // namespace
}  // namespace game
