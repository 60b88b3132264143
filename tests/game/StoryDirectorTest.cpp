/*
 * Drives the story director through whole dialogues, from the opening rows to the events that end
 * a milestone or a task, and checks the row it stands at, the rows it records as viewed and when
 * it hands control back. Most tests seed a small story table, start the game and tap the bubbles.
 * For an event, a flag and its value are set on the director before the event is played, and a
 * counter in the continuation shows whether the waiting flow went on exactly once. Later tests
 * cover the story screens and the choice of the next customer.
 */
#include "StoryFixture.h"
#include "engine/device/Preferences.h"
#include "game/activities/story/StoryMenu.h"
#include "game/room/RoomManager.h"
#include "game/ui/MakeoverMenu.h"

namespace {

using game::StoryState;
using Steps = std::vector<std::string>;

// A bar splits a text into pages, so S1 takes two taps. S4 asks for the name, S6 points at the
// control "1", and S7 belongs to the end of a milestone, which is why the opening stops before it.
constexpr std::string_view Opening = R"({
    "S1": {"Direction": "Left", "Text": "one|two"},
    "S2": {"Direction": "Left", "Text": "three"},
    "S3": {"Direction": "Right", "Text": "four"},
    "S4": {"Tutorial": "Tutorial_00"},
    "S5": {"Direction": "Right", "Text": "Hello [user_name]!|five"},
    "S6": {"Text": "Tap it, [user_name]", "Tutorial": "1"},
    "S7": {"Direction": "Left", "Text": "the end", "End": "Milestone:0"}})";

// S7 and S8 play as one chain, while S10 and S12 stand alone at the start and the end of task 4.
// The direction of S10 is neither Left nor Right, and its bubble is still tapped as Left.
constexpr std::string_view EventRows = R"({
    "S7": {"Direction": "Left", "Text": "milestone over", "End": "Milestone:2", "UIDisplay": ["StoryButton"]},
    "S8": {"Direction": "Right", "Text": "indeed"},
    "S10": {"Direction": "Nowhere", "Text": "task begins", "Intro": "Task:4"},
    "S12": {"Direction": "Left", "Text": "last", "End": "Task:4"}})";

class StoryDirector : public test::StoryFixture {
protected:
    static Steps Viewed(std::string_view customer = "C1") { return State().GetUserProperty(customer)->TutorialViewed; }

    // Flag and value must be set before the event is played, because they choose the row. The wait
    // afterwards gives a bubble time to accept a tap.
    void Raise(bool& flag, int& field, int value) {
        flag = true;
        field = value;
        Director().PlayStoryEvent([this] { ++continued; });
        Step(0.8);
    }
    void StartTask(int id) { Raise(Director().IsStartCutscene, Director().CutsceneValue, id); }
    // The director is told the milestone that comes next: EndMilestone(2) sets 3 and plays the row
    // whose End is "Milestone:2".
    void EndMilestone(int number) { Raise(Director().IsEndMilestone, Director().MilestoneValue, number + 1); }

    int continued = 0;
};

TEST_F(StoryDirector, PlaysTheOpeningRowsByTaps) {
    SeedStory(Opening);
    Start();
    for (const char* page : {"one", "two", "three"}) {
        EXPECT_TRUE(Sees(page)) << page;
        Tap("Left");
    }
    Tap("Right");
    EXPECT_EQ(Director().CurrentStage(), StoryState::S3) << "the preview comes first";
    Tap("PreviewPopup/Dimmer");
    Step(1);
    ASSERT_EQ(Director().CurrentStage(), StoryState::S4);
    EXPECT_FALSE(Control("NamePopup/Card/Close")) << "the first name cannot be skipped";
    // The device's back button must not close the popup either.
    driver->Back();
    Step(1);
    EXPECT_TRUE(Control("NamePopup/Card/Inside/Field"));

    // The bar also separates pages and {0} looks like a format field. The name has to go in after
    // the text is split, or S5 would gain a page.
    driver->Type("A|B{0}");
    driver->World().Input().Push({.kind = engine::InputEvent::Kind::Submit});
    Step(1.5);
    EXPECT_TRUE(Sees("Hello A|B{0}!")) << "a name is only text";
    Tap("Right");
    Tap("Right", 1.5);

    EXPECT_TRUE(Sees("Tap it, A|B{0}"));
    EXPECT_FALSE(Director().AllTutorialShown());
    EXPECT_EQ(driver->Look().controls.back().path, Control("1")->path) << "the zone lets only its target be reached";
    Tap("1");
    EXPECT_TRUE(Director().AllTutorialShown());
    // S6 is recorded once its target has been tapped, and S7 is missing because its event has not
    // happened.
    EXPECT_EQ(Viewed(), (Steps{"S1", "S2", "S3", "S4", "S5", "S6"}));
    EXPECT_FALSE(Sees("the end"));
}

TEST_F(StoryDirector, ABubbleIgnoresHastyTaps) {
    SeedStory(Opening);
    Start();
    // The second tap comes 0.3 seconds after the first and must be lost: if both counted, the
    // bubble would already show "three".
    Tap("Left", 0.3);
    Tap("Left", 0.3);
    EXPECT_TRUE(Sees("two"));
}

TEST_F(StoryDirector, ARestartGoesOnAfterTheLastRowViewed) {
    SeedStory(Opening);
    // S3 leads to S5 because the saved name makes S4 needless. An unknown row starts from the
    // beginning, a number past the last row means that all is done, and so does "All" even when it
    // is not the last entry.
    const std::tuple<const char*, StoryState, const char*> cases[] = {
        {R"(["S1"])", StoryState::S2, "three"},  {R"(["S3"])", StoryState::S5, "Hello Ann!"},  // she has a name already
        {R"(["S5"])", StoryState::S6, "Tap it"}, {R"(["nonsense"])", StoryState::S1, "one"},
        {R"(["S55"])", StoryState::All, ""},     {R"(["All", "S1"])", StoryState::All, ""},
    };
    for (const auto& [viewed, state, text] : cases) {
        SeedSave(R"({"MyName": "Ann", "Users": [{"Name": "C1", "TutorialViewed": )" + std::string(viewed) + "}]}");
        Start();
        EXPECT_EQ(Director().CurrentStage(), state) << viewed;
        EXPECT_TRUE(Sees(text)) << viewed;
        EXPECT_FALSE(Sees("Your name")) << viewed;
    }
}

TEST_F(StoryDirector, AnEventPlaysItsChainOnceAndThenContinues) {
    SeedStory(EventRows);
    Start();
    EndMilestone(1);
    // With no row to play, the continuation runs at once, so a caller never waits for a dialogue
    // that does not come.
    EXPECT_EQ(continued, 1) << "no row is due";

    EndMilestone(2);
    EXPECT_TRUE(Sees("milestone over"));
    Tap("Left");
    // The first tap only moves on from S7 to S8. The continuation belongs to the end of the chain.
    EXPECT_EQ(continued, 1);
    Tap("Right");
    EXPECT_EQ(continued, 2);

    EndMilestone(2);
    EXPECT_EQ(continued, 3) << "a viewed row is never due again";

    Raise(Director().IsEndCutscene, Director().CutsceneValue, 4);
    Tap("Left");
    EXPECT_EQ(continued, 4);
    // "All" is added after S12, the last row of the table, although S10 was never played.
    EXPECT_EQ(Viewed(), (Steps{"S7", "S8", "S12", "All"}));
}

TEST_F(StoryDirector, ARowWithoutCameraOrBubbleStaysInTheRoomAndBringsSkippedControls) {
    SeedStory(EventRows);
    Start();
    EXPECT_FALSE(Control("StoryButton"));
    StartTask(4);
    EXPECT_EQ(game::Hub().RoomManager().CurrentRoomView(), game::Room::Makeup);
    Tap("Left");
    EXPECT_EQ(continued, 1);
    // The button is listed in S7, which was passed over. Playing a later row must still bring the
    // controls of the rows before it, or they would stay hidden.
    EXPECT_TRUE(engine::Find("StoryButton")->ActiveSelf());
}

// Past the tutorial a customer's rows are read again when a report changes the tables, and an event may then play
// one, such as a row of a task's scene: the flow that waits for it would wait for ever without a bubble to show it in.
TEST_F(StoryDirector, AnEventRowAfterTheTutorialFindsItsBubble) {
    SeedStory(EventRows);
    SeedSave(R"({"MyName": "Ana", "Users": [{"Name": "C1", "TutorialViewed": ["S7", "S8", "All"]}]})");
    Start();
    Director().ResetStories();
    StartTask(4);
    EXPECT_TRUE(Sees("task begins"));
    Tap("Left");
    EXPECT_EQ(continued, 1);
}

TEST_F(StoryDirector, NothingCarriesOverToTheNextCustomer) {
    SeedStory(R"({"S1": {"Text": "Tap it", "Tutorial": "1"}})");
    Start();
    AddGuest("C7", EventRows);
    ASSERT_TRUE(Director().IsTutorialShowing());
    ASSERT_FALSE(Menus().makeoverMenu->SliderInteractable());
    // The next customer's S7 does end milestone 2, so a flag left standing would play it in her
    // room.
    EndMilestone(2);  // no row of hers takes the flag

    game::Hub().RoomManager().StoryChanged("C7");
    Step(3);
    ASSERT_EQ(State().Customer, "C7");
    EXPECT_EQ(Viewed("C1"), Steps{});
    EXPECT_EQ(Viewed("C7"), Steps{});
    EXPECT_FALSE(Director().HasPointerSteps());
    EXPECT_EQ(Director().StoryEventShow(), nullptr);
    EXPECT_TRUE(Menus().makeoverMenu->SliderInteractable());
}

TEST_F(StoryDirector, AResetDropsTheDialogueAndItsContinuation) {
    SeedStory(EventRows);
    Start();
    Raise(Director().IsEndCutscene, Director().CutsceneValue, 4);
    game::Hub().GameReset();
    Step(3);
    EXPECT_FALSE(Sees("last"));
    EXPECT_EQ(Viewed(), Steps{});
    EXPECT_TRUE(Control("1")) << "the interface is back";

    StartTask(4);
    // The count is 1 and not 2, which shows that the continuation given before the reset was
    // dropped and not merely delayed.
    Tap("Left");
    EXPECT_EQ(continued, 1);
}

// Killed after the first row of the chain that ends her clothes, before the milestone was saved as done.
TEST_F(StoryDirector, ARestartInAChainFinishesItBeforeTheMilestoneGoesOn) {
    // The chapter is read through the driver's assets, so a game has to be launched before the
    // save can be built.
    Launch();
    const auto chapter = nlohmann::json::parse(*driver->Device().assets.Read("texts/C1_B.json"));
    auto tasks = nlohmann::json::array();
    for (const auto& [id, task] : chapter["data"].items())
        if (task["Milestone"] <= 3)
            tasks.push_back({{"ID", std::stoi(id)},
                             {"Customer", "C1"},
                             {"Level", task["_Cost"].size()},
                             {"Deco", 1},
                             {"Complete", true}});
    // The tasks up to milestone 3 are complete but the saved milestone is still 3, and S34 is the
    // last row viewed. The start must therefore play the rest of the chain before the reveal.
    const nlohmann::json nora{{"Name", "C1"}, {"Milestone", 3}, {"TutorialViewed", {"S1", "S34"}}};
    SeedSave(nlohmann::json{{"MyName", "Ann"}, {"Tasks", tasks}, {"Users", {nora}}}.dump());
    SeedPreferences(R"({"show_story_screen_1": 1, "show_interview_tutorial": 1, "show_reply_tutorial": 1})");
    Start();

    for (const auto& [page, speaker] : {std::pair{"Yes! But he", "Left"}, {"Roll up your sleeves, Ann", "Right"}}) {
        EXPECT_TRUE(Sees(page)) << page;
        EXPECT_FALSE(Sees("The big reveal!")) << page;
        Tap(std::string("Bubbles/") + speaker);
    }
    EXPECT_TRUE(WaitFor("RevealPopup/Stage/Go"));
    EXPECT_FALSE(Control("Bubbles/Left") || Control("Bubbles/Right"));
}

TEST_F(StoryDirector, StoryScreensRunInTheirSequences) {
    StartWithoutStory();
    for (const auto& [first, count] : {std::pair(0, 4), {4, 1}, {5, 2}}) {
        int closed = 0;
        Menus().DisplayStoryPopup(first, [&] { ++closed; });
        Step(5);  // the first one ends by itself, and the others are skipped
        EXPECT_TRUE(Sees("Continue")) << first;
        // The first screen has already ended and needs one press. Each further one needs two, to
        // skip it and to go on: four screens make 1 + 3 * 2 = 7 presses.
        for (int press = 0; press < 2 * count - 1; ++press) {
            EXPECT_EQ(closed, 0);
            Tap("StoryPopup/Skip", 0.1);
        }
        // One more tap during the fade must not run the callback a second time.
        driver->Tap({270, 480});  // while it fades
        Step(1);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Control("StoryPopup/Skip"));
        // The stored number is first plus count: 4, 5 and then 7. The sequences must run in this
        // rising order, since each also checks that the number after its own is not stored yet.
        EXPECT_TRUE(driver->Device().preferences.Has("show_story_screen_" + std::to_string(first + count)));
        EXPECT_FALSE(driver->Device().preferences.Has("show_story_screen_" + std::to_string(first + count + 1)));
    }
}

TEST_F(StoryDirector, TheChooserRefusesALockedCustomer) {
    SeedStory("{}", "C2");
    StartWithoutStory();
    Tap("StoryButton");
    EXPECT_TRUE(Sees("In progress"));
    Tap("StoryC2");
    EXPECT_TRUE(Sees("Locked"));
    // Calling the confirmation directly goes round the button, so the menu itself has to refuse.
    Menus().storyMenu->StoryItemConfirm();
    EXPECT_EQ(State().Customer, "C1");

    Tap("Stories/Close");
    // Watching the final reveal of the first customer is what unlocks the second.
    State().RevealViewed(true);
    Tap("StoryButton");
    Tap("StoryC2");
    Tap("Play", 0);
    EXPECT_EQ(State().Customer, "C2");
}

}  // namespace
