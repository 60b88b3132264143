/*
 * Leads a chapter from one milestone to the next, through the popups that unlock and reveal, the
 * pause for a minigame, and the restarts, resets and new tables that may come in between. The
 * tests write finished tasks straight into the state, ask the room manager to check them, and tap
 * the popups in the order in which they must appear. Popups and new tables have to wait while a
 * choice, a story screen or the settings are open.
 */
#include "engine/device/Preferences.h"
#include "game/economy/EconomyFixture.h"
#include "game/ui/ItemUnlockPopupMenu.h"

namespace test {
namespace {

using game::Room;

class ChapterFlowTest : public EconomyFixture {
protected:
    // Marking a task presses no card and opens no chooser, so the two flags are set by hand to
    // make the room manager look again, and a second is left for it to act. An empty list only
    // repeats the check.
    void FinishAndCheck(std::initializer_list<int> ids) {
        for (const int id : ids) MarkDone(id);
        Rooms().SetDirty(true);
        Rooms().SetMilestoneUpdate(true);
        Step(1);
    }
    void TapPopup(const std::string& name) { Tap(name + "/Stage/Go"); }

    // One task for each milestone, each in another room: finishing 1, 2 and 3 in turn ends the
    // milestones 0, 1 and 2.
    const std::vector<Task> threeMilestones{{.map = "Hair"},
                                            {.map = "Skirt", .catalogue = "Cloth", .milestone = 1},
                                            {.map = "Sofa", .catalogue = "Room", .milestone = 2}};
    // With all tasks in one room, the end of a milestone shows as a new card there, and no reveal
    // comes in between.
    const std::vector<Task> makeupOnly{
        {.map = "Hair"}, {.map = "Face._Lips", .milestone = 1}, {.map = "Hand_Base", .milestone = 2}};
};

TEST_F(ChapterFlowTest, MilestonesUnlockAndTheClothesAreRevealedBeforeTheRoom) {
    StartWith(threeMilestones);
    EXPECT_TRUE(Rooms().RoomLocked(Room::Dressup));
    FinishAndCheck({1});
    TapPopup("ItemUnlockPopup");
    EXPECT_EQ(State().GetMilestone(), 1);
    EXPECT_EQ(Rooms().GetRoomUpgrading(), Room::Dressup);

    FinishAndCheck({2});
    TapPopup("RevealPopup");
    EXPECT_TRUE(Rooms().RoomLocked(Room::Home));
    // The show runs between the two popups, hence the long wait. The living room stays locked
    // until the second one has been answered.
    ASSERT_TRUE(WaitFor("RevealPopup/Stage/Go", 20));
    EXPECT_FALSE(Shows("DressupCorner")) << "only the current room's scenery stays";
    Step(1);
    TapPopup("RevealPopup");
    TapPopup("ItemUnlockPopup");
    EXPECT_EQ(State().GetMilestone(), 2);
    EXPECT_EQ(Events("milestone_done").size(), 2U);
}

// The popup asks "Ready?" before a show; the one that comes back after the first reveal's show says how it went.
TEST_F(ChapterFlowTest, TheRevealPopupSpeaksOfTheShowBeforeAndAfterIt) {
    StartWith(threeMilestones);
    const auto popupSaysReady = [&] {
        // Checked here because a missing popup would otherwise pass as one that does not say
        // "Ready?".
        EXPECT_TRUE(WaitFor("RevealPopup/Stage/Go", 20));
        Step(1);
        return Sees("Ready?");
    };
    FinishAndCheck({1});
    TapPopup("ItemUnlockPopup");
    FinishAndCheck({2});
    EXPECT_TRUE(popupSaysReady());
    TapPopup("RevealPopup");
    EXPECT_FALSE(popupSaysReady()) << "after the show";
    EXPECT_TRUE(Sees("OK"));
    TapPopup("RevealPopup");
    TapPopup("ItemUnlockPopup");
    FinishAndCheck({3});
    EXPECT_TRUE(popupSaysReady()) << "before the final show";
}

TEST_F(ChapterFlowTest, AFinalRevealThatIsCutShortCountsOnce) {
    // The only task of the chapter, so finishing it leads straight to the final reveal.
    StartWith({{.map = "Hair"}});
    FinishAndCheck({1});
    TapPopup("RevealPopup");
    // Saved after the reveal has been started but before it counts as viewed, so the next start
    // must offer it again. The mission and the customer are still counted only once over both
    // runs.
    Save();
    Start();
    ASSERT_FALSE(State().RevealViewed());
    TapPopup("RevealPopup");
    ASSERT_TRUE(driver->StepUntil([] { return State().RevealViewed(); }, 30));
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M7"), 1);
    EXPECT_EQ(State().userProperties.CustomerComplete, 1);
}

TEST_F(ChapterFlowTest, ThePauseHoldsUntilItIsReleasedAndOnlyThenResumes) {
    // Leaves out show_interview_tutorial, which the fixture sets as seen, so that the end of the
    // second milestone pauses for the minigame.
    SeedPreferences(R"({"show_story_screen_1": 1})");
    StartWith(makeupOnly);
    FinishAndCheck({1});
    TapPopup("ItemUnlockPopup");
    Rooms().ReleasePause();
    EXPECT_FALSE(Card(3)) << "a minigame that comes early ends no milestone";

    FinishAndCheck({2});
    // A second check while paused must neither lift the pause nor report the milestone again.
    FinishAndCheck({});
    // 0 is a minigame that is being waited for, and -1 means none, so the value must not be tested
    // as true or false.
    EXPECT_EQ(Rooms().AwaitedMinigame(), 0);
    EXPECT_FALSE(Card(3));
    EXPECT_EQ(Events("milestone_done").size(), 2U);
    Rooms().ReleasePause();
    EXPECT_EQ(Rooms().AwaitedMinigame(), -1);
    EXPECT_TRUE(Card(3));
}

TEST_F(ChapterFlowTest, AKillAfterTheFirstConferenceDoesNotPauseAgain) {
    SeedPreferences(R"({"show_story_screen_1": 1})");
    StartWith(makeupOnly);
    // Skips the first milestone, so that the check below ends the second one, the one that pauses.
    State().SetMilestone(1);
    FinishAndCheck({1, 2});
    Save();
    // Set between the save and the start, as if the conference had been seen just before the kill.
    // The saved game still has the milestone to finish, and must now go on without a pause.
    engine::TheDevice().preferences.SetInt("show_interview_tutorial", 1);
    Start();
    TapPopup("ItemUnlockPopup");
    EXPECT_EQ(State().GetMilestone(), 2);
}

TEST_F(ChapterFlowTest, AResetLoadsTheRoomAfreshAndDropsWhatWasUnderWay) {
    StartWith({{.map = "Hair"}, {.map = "Face._Lips"}, {.map = "Hand_Base"}});
    TapCard(1);
    Choose(2);
    TapCard(2);  // its star is still flying
    game::Hub().GameReset();
    // Long enough for the star to land and open its chooser if the reset had not dropped it.
    Step(4);
    EXPECT_FALSE(Menus().DecoOptionalPopupActive());
    EXPECT_FALSE(Shows("FaceRoot/Hair/Model_02"));
    // A second scene of that name would mean that the old room was left loaded under the new one.
    EXPECT_EQ(std::ranges::count(driver->World().Scenes().All(), "C1", [](const auto& scene) { return scene->Name(); }),
              1);
    TapCard(1);
    Choose(3);
    EXPECT_TRUE(Shows("FaceRoot/Hair/Model_03"));
}

TEST_F(ChapterFlowTest, EachRoomLoadLooksForAFinishedMilestone) {
    StartWith(makeupOnly);
    MarkDone(1);
    // No flag is set after marking the task, so loading the room has to start the check by itself.
    Rooms().Restart();
    EXPECT_TRUE(WaitFor("ItemUnlockPopup/Stage/Go"));
}

// New tables may leave a milestone without tasks to unlock after it, and finish it while she is in the living room;
// its dialogue takes her to the makeup corner and hides the interface all the same.
TEST_F(ChapterFlowTest, AMilestoneThatUnlocksNothingGivesTheInterfaceBackAfterItsDialogue) {
    // The second task belongs to milestone 2, so nothing is unlocked when milestone 0 ends and no
    // popup follows that could bring the interface back.
    auto chapter = nlohmann::ordered_json::parse(ChapterOf({{.map = "Hair"}, {.map = "Face._Lips", .milestone = 2}}));
    chapter["story"] = nlohmann::ordered_json::parse(
        R"({"S7": {"Direction": "Left", "Text": "milestone over", "End": "Milestone:0", "Camera": 1}})");
    WriteFile("C1_B.json", chapter.dump());
    Start();
    Tap("MainButton");
    FinishAndCheck({1});
    // The dialogue has hidden the interface. The tap on its speaker's side ends it.
    EXPECT_FALSE(Control("MakeupButton"));
    Tap("Left", 1);
    EXPECT_TRUE(Control("MakeupButton"));
    EXPECT_TRUE(Rooms().IsRoom(Room::Makeup));
    EXPECT_TRUE(Shows("Drawer/Backdrop/Catalogue")) << "the tray of a corner, not of the living room";
}

// The first date ends with a story screen; new tables may have finished a milestone meanwhile.
TEST_F(ChapterFlowTest, AMilestoneFinishedUnderAStoryScreenWaitsForItToClose) {
    StartWith(makeupOnly);
    Menus().DisplayStoryPopup(4, {});
    FinishAndCheck({1});
    EXPECT_FALSE(Menus().itemUnlock->Owner().ActiveInScene());
    while (Control("StoryPopup/Skip")) Tap("StoryPopup/Skip", 0.5);
    EXPECT_TRUE(WaitFor("ItemUnlockPopup/Stage/Go"));
}

// A report may bring new tables in the frame in which the settings open: the reveal would come up over them.
TEST_F(ChapterFlowTest, AMilestoneFinishedUnderTheSettingsWaitsForThemToClose) {
    StartWith(threeMilestones);
    FinishAndCheck({1});
    TapPopup("ItemUnlockPopup");
    Tap("SettingButton");
    FinishAndCheck({2});
    // Gives the reveal time to come up wrongly, so that its absence means something.
    Step(2);
    EXPECT_FALSE(Control("RevealPopup/Stage/Go"));
    Tap("Settings/Back");
    EXPECT_TRUE(WaitFor("RevealPopup/Stage/Go", 20));
}

TEST_F(ChapterFlowTest, NewTablesWaitForAnOpenChoice) {
    StartWith({{.map = "Hair"}, {.map = "Hand_Base"}});
    TapCard(1);
    ASSERT_TRUE(WaitFor("Choices/1"));
    game::MainDatabase::LoadDatabase("C1", ChapterOf({{.map = "Hair"}, {.map = "Hand_Base"}, {.map = "Face._Lips"}}));
    // Taking over the tables rebuilds the cards, which would lose the choice under way. The third
    // card may thus appear only after the option has been saved.
    Rooms().UpdateDatabaseEconomy();
    Step(1);
    EXPECT_FALSE(Card(3));
    Choose(2);
    EXPECT_EQ(State().GetDeco("C1", 1), 2);
    EXPECT_TRUE(Card(3));
}

TEST_F(ChapterFlowTest, ACustomerWithoutAChapterIsRefused) {
    StartWith({{.map = "Hair"}});
    // This customer has no chapter in the test. The refusal must leave everything as it was: no
    // record is created for her, and the cards of the current one stay.
    Rooms().StoryChanged("C4");
    EXPECT_EQ(Rooms().Customer(), "C1");
    EXPECT_FALSE(State().GetUserProperty("C4"));
    EXPECT_TRUE(Card(1));
}

}  // namespace
}  // namespace test
