/*
 * Follows a task from its last purchase to its completion: the chooser with its preview, the
 * video, the removal of old layers, and what a restart makes of a task that was cut short. A task
 * with options is complete only when one is confirmed, while a removal completes without a choice.
 * The tests compare the saved state with the objects that are visible, because each start has to
 * rebuild the look from that state.
 */
#include "engine/graphics/Material.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/MakeupDatabase.h"

namespace test {
namespace {

using game::Room;
using FinishingTest = EconomyFixture;

const Task Unfinished{.map = "Hand_Base", .costs = {0, 1e9}};  // keeps the milestone open

TEST_F(FinishingTest, AChoiceIsPreviewedSavedAndUnlocksWhatWaitedForIt) {
    StartWith({{.map = "Foot", .catalogue = "Cloth"}, {.map = "Skirt", .catalogue = "Cloth", .needs = "Foot"}});
    Tap("DressupButton");
    TapCard(1);
    Tap("Choices/3");
    EXPECT_TRUE(Shows("Foot/Model_03"));
    // Option 3 is visible but not stored: 0 still means that nothing was chosen.
    EXPECT_EQ(State().GetDeco("C1", 1), 0);
    Choose(2);
    EXPECT_TRUE(Card(2)->IsUnlocked());
    EXPECT_TRUE(Control("Content/2")->enabled);

    Save();
    Start();
    EXPECT_TRUE(Shows("Foot/Model_02"));
    EXPECT_FALSE(Shows("Foot/Model_00"));
    // Her height is part of the chosen look and has to come back with it after the restart.
    EXPECT_NEAR(engine::Find("Player")->position.y, 0.08f, 1e-4);
    EXPECT_FALSE(Card(1));
}

TEST_F(FinishingTest, TheChooserBelongsToWhoeverOpensItAndStartsFromThatOption) {
    StartWith({{.map = "Hair"}, {.map = "Face._Lips"}, Unfinished, {.map = "Skirt", .catalogue = "Cloth"}});
    Rooms().RoomChanged(Room::Makeup);
    // Sets up another tab while the makeup room is open. The tabs share one chooser, and the
    // answers below must still reach the tab that opened it.
    Tab(Room::Dressup).InitData();
    TapCard(1);
    Choose(1);
    TapCard(2);
    Choose(3);
    Tab().ButtonOnscreenClicked(game::MainDatabase::Get("C1", 1));
    Step(1);
    // Confirmed without touching an option. The chooser last stood at 3, for the other task, so it
    // has to start from the saved 1 or this would overwrite it.
    Tap("Answers/Yes");
    EXPECT_EQ(State().GetDeco("C1", 1), 1);

    Tab().ButtonOnscreenClicked(game::MainDatabase::Get("C1", 1));
    Tap("Choices/2");
    // Refusing drops the preview of option 2 and shows the saved model again.
    Tap("Answers/No");
    EXPECT_TRUE(Shows("FaceRoot/Hair/Model_01"));
    EXPECT_TRUE(WaitFor("Content/3"));
}

TEST_F(FinishingTest, AVideoCompletesTheTaskThatWasPressed) {
    StartWith({{.map = "Hair", .unlockType = 1}, {.map = "Face._Lips", .unlockType = 1}});
    // The second task is now at its last level but not complete, so a refresh of its card could
    // take the pending video for its own.
    State().UpdateTask("C1", 2, 2);
    TapCard(1, 1);
    Menus().UpdateAllItemStatus();  // also refreshes the other card, which is at its last level
    Tap("Answer");
    Choose(2);
    EXPECT_TRUE(State().GetTaskComplete("C1", 1));
    EXPECT_FALSE(State().GetTaskComplete("C1", 2));
}

TEST_F(FinishingTest, EveryKindOfRemovalEndsAndEveryOtherUnlockTypeIsFree) {
    StartWith({{.map = "Face._DustTexture", .type = "Remove"},
               {.map = "Jewellery", .type = "Remove", .unlockType = 2},  // nothing to take away
               {.map = "Blouse.Remove", .catalogue = "Cloth", .type = "Remove", .unlockType = 3},
               {.map = "WindowFrame", .catalogue = "Room", .type = "Remove"},  // simply hidden
               {.map = "Rubbish", .catalogue = "Room", .type = "Remove", .costs = {}},
               {.map = "Hair", .milestone = 1}});
    // Kept to compare with later: cleaning the face must leave another texture in the material.
    const auto dirt = engine::FindMaterial("C1_Face")->GetTexture("_DustTexture");
    const Room rooms[] = {Room::Makeup, Room::Makeup, Room::Dressup, Room::Home, Room::Home};
    for (int id = 1; id <= 5; ++id) {
        Rooms().RoomChanged(rooms[id - 1]);
        Step(0.5);
        // A task with an empty cost list is started from the free button on its card and not from
        // the card itself.
        driver->Tap(Control("Content/" + std::to_string(id) + (id == 5 ? "/Card/Free" : ""))->at);
        // Leaves time for the removal scene to run to its end.
        Step(9);
        EXPECT_TRUE(State().GetTaskComplete("C1", id)) << id;
    }
    EXPECT_NE(engine::FindMaterial("C1_Face")->GetTexture("_DustTexture"), dirt);
    EXPECT_TRUE(Shows("Character/Blouse/Model_00"));
    EXPECT_FALSE(Shows("WindowFrame"));
    // The task in milestone 1 keeps the chapter going, so completing the other five ends a
    // milestone and unlocks something.
    EXPECT_TRUE(Shows("ItemUnlockPopup"));
}

TEST_F(FinishingTest, AnAllTaskTakesEveryOldLayerAlsoAfterARestart) {
    // The map "All" names no single object: the blouse loses its old layer although its own task
    // has not been touched.
    StartWith({{.map = "All", .catalogue = "Cloth", .type = "Remove"}, {.map = "Blouse", .catalogue = "Cloth"}});
    Tap("DressupButton");
    TapCard(1, 7);
    EXPECT_FALSE(Shows("Character/Blouse/Remove"));
    Start();
    EXPECT_FALSE(Shows("Character/Blouse/Remove"));
    EXPECT_TRUE(Shows("Character/Blouse/Model_00"));
}

TEST_F(FinishingTest, ApplyingTheSavedLookAgainPeelsNoFurtherLayer) {
    StartWith({{.map = "OldCouch", .catalogue = "Room", .type = "Remove"},
               {.map = "Hair.Remove", .type = "Remove"},
               Unfinished});
    // Each object gets a second old layer. One finished removal takes Remove_02 and leaves Remove,
    // so a look that was applied twice and peeled again would lose Remove as well.
    engine::Find("OldCouch/Options")->AddChild("Remove_02");
    engine::Find("FaceRoot/Hair")->AddChild("Remove_02");
    MarkDone(1);
    MarkDone(2);
    auto& makeup = dynamic_cast<game::MakeupDatabase&>(Tab());
    for (int again = 0; again < 2; ++again) {
        Rooms().UpdateDatabaseEconomy();           // as after a report
        makeup.UpdateTextureItemAfterPauseGame();  // as after a resume
        for (const std::string_view object : {"OldCouch/Options", "FaceRoot/Hair"}) {
            EXPECT_FALSE(Shows(std::string(object) + "/Remove_02")) << object;
            EXPECT_TRUE(Shows(std::string(object) + "/Remove")) << object;
        }
    }
}

TEST_F(FinishingTest, AKillInARemovalCompletesItAndOneInAChoiceOffersItAgain) {
    StartWith({{.map = "Hair.Remove", .type = "Remove"}, {.map = "Face._Lips"}, Unfinished});
    // The state that a kill leaves in the middle of a removal: last level and option are stored,
    // the completion is not.
    State().UpdateTask("C1", 1, 2);
    State().UpdateDeco("C1", 1, 1);
    // Buys the last level and leaves the chooser open, so this task is saved without an option.
    TapCard(2);
    Save();
    Start();
    EXPECT_TRUE(State().GetTaskComplete("C1", 1));
    EXPECT_FALSE(Shows("Hair/Remove"));
    Tap("2/Card/Finish");
    Choose(1);
    EXPECT_TRUE(State().GetTaskComplete("C1", 2));
    // Counted when the last level was bought, and not again when the choice is finished after the
    // restart.
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M3"), 1);
}

TEST_F(FinishingTest, LeavingTheRoomUnderAnOpenChoiceBringsTheCardBack) {
    StartWith({{.map = "Sofa", .catalogue = "Room"}});
    Tap("HomeButton");
    TapCard(1);
    Tap("Choices/2");
    // Changes to the room that is already open. The preview goes because nothing was confirmed,
    // and the card has to offer the choice again.
    Rooms().RoomChanged(Room::Home);
    EXPECT_FALSE(Shows("CRoom/Sofa"));
    Step(1);
    Tap("1/Card/Finish");
    Choose(3);
    EXPECT_TRUE(Shows("Sofa/Options/Model_03"));
}

TEST_F(FinishingTest, GroupedIconsOpenFromTheirGroupAndCloseWithTheChoice) {
    // Uses the game's own chapter, unlike the other tests here, because it has the grouped icons.
    // The first 15 tasks and the milestone are set by hand to reach them.
    StartWithoutStory();
    for (int id = 1; id <= 15; ++id) MarkDone(id);
    State().SetMilestone(4);
    Save();
    Start();
    Tap("HomeButton");
    // An icon in a group cannot be tapped until the group has been opened.
    EXPECT_FALSE(Control("Nora Wallpaper"));
    Tap("Nora Surfaces/Open");
    Tap("Nora Wallpaper");
    Choose(3);
    EXPECT_EQ(State().GetDeco("C1", 15), 3);
    EXPECT_FALSE(Shows("Nora Surfaces/GroupView"));
    EXPECT_TRUE(WaitFor("Nora Surfaces/Open"));
    EXPECT_TRUE(Control("MakeupButton"));

    // Two fingers, in the same frame: the group closes with the room that it belonged to, and so does its cover.
    using Kind = engine::InputEvent::Kind;
    const engine::Vec2 group = Control("Nora Surfaces/Open")->at;
    const engine::Vec2 home = Control("MainButton")->at;
    // Both fingers press in one frame and lift in the next, so opening the group and leaving the
    // room fall together.
    for (const Kind kind : {Kind::Down, Kind::Up}) {
        driver->Touch(kind, group, 0);
        driver->Touch(kind, home, 1);
        driver->Frame();
    }
    Step(1);
    EXPECT_FALSE(Tab(Room::Home).m_icons.IsGroupOpen());
    // A cover left behind would keep this button out of reach.
    EXPECT_TRUE(Control("MakeupButton"));
}

}  // namespace
}  // namespace test
