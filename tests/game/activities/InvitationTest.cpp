#include <set>

#include "ActivityFixture.h"
#include "engine/device/RemoteConfigService.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/story/StoryPopupMenu.h"

namespace {

class Invitation : public test::ActivityFixture {
protected:
    void Configure(std::string_view games, bool enable = true) {
        const Document settings{
            {"enable", enable}, {"countdown", 10}, {"disappear_countdown", 8}, {"minigames", Document::parse(games)}};
        SeedConfig(Document{{"config_minigames", settings}}.dump());
    }

    // With the second date still to come, its mail in, and a report that turns the guided dates off held back.
    void LaunchBeforeTheSecondDate() {
        SeedConfig(R"({"config_enable_new_tutorial": false})");
        preferences.erase("show_dating_2");
        SeedAt(5, true);
        Launch();
        driver->Device().remoteConfig.holdAnswer = true;
        ASSERT_TRUE(driver->StepUntil([] { return game::GameManager::Exists() && Minigames().HasMinigame(); }, 15));
    }

    // The seconds until the next mail comes.
    double WaitForMail(double atMost = 200) {
        const double start = engine::Time().game;
        EXPECT_TRUE(driver->StepUntil([] { return Minigames().HasMinigame(); }, atMost));
        return engine::Time().game - start;
    }

    void Decline() {
        Tap("MailButton");
        Tap("Decline", 0);
    }

    // The first chapter at its pause, with the conference's mail on its way.
    void StartPaused() {
        preferences.erase("show_interview_tutorial");
        StartAt(1, true);
        ASSERT_EQ(game::Hub().RoomManager().AwaitedMinigame(), 0);
    }

    void PlayGuidedConference() {
        FollowPointer(
            {"MailButton", "Conference/Open/Card/Inside/Buttons/Accept", "Interview/Question", "Interview/Answers"});
        EXPECT_TRUE(Events("conference_answer").empty());
        PlayConference();
    }

    static constexpr std::string_view Both = R"([{"name": "Conference", "countdown": 30, "count": 3},
                                                 {"name": "Photoshoot", "countdown": 30, "count": 1}])";
};

TEST_F(Invitation, OnlyTheConferenceComesUntilThereIsAPhotoShootSet) {
    StartAt(2);
    EXPECT_NEAR(WaitForMail(), 89, 2);
    EXPECT_EQ(Minigames().GetMinigameName(), "conference");
    Decline();
    EXPECT_NEAR(WaitForMail(), 20, 0.1) << "the other game's countdown has run out, but every game waits";
    EXPECT_EQ(Minigames().GetMinigameName(), "conference");
}

TEST_F(Invitation, EachMailBringsAnotherLetterThanTheOneBefore) {
    StartAt(2);
    std::vector<std::string> letters;
    for (int mail = 0; mail < 6; ++mail) {
        WaitForMail();
        Tap("MailButton");
        letters.push_back(TextAt("Conference/Open/Card/Inside/Paper/Text"));
        Tap("Decline", 0);
        ASSERT_FALSE(letters.back().empty());
        if (mail > 0) {
            EXPECT_NE(letters[mail], letters[mail - 1]);
        }
    }
    EXPECT_GE(std::set(letters.begin(), letters.end()).size(), 3U);
}

TEST_F(Invitation, GamesTakeTurnsAndAnUnopenedMailExpires) {
    Configure(Both);
    StartAt(4);
    for (const std::string game : {"conference", "photoshoot", "conference"}) {
        WaitForMail();
        EXPECT_EQ(Minigames().GetMinigameName(), game);
        Step(7.5);
        EXPECT_TRUE(Control("MailButton"));
        Step(1);
        EXPECT_FALSE(Control("MailButton") || Minigames().HasMinigame());
    }
}

TEST_F(Invitation, AMailThatExpiresWhileItsNoticeShowsLeavesNoButton) {
    SeedConfig(R"({"config_minigames": {"enable": true, "countdown": 60, "disappear_countdown": 0.5,
                   "minigames": [{"name": "Conference", "countdown": 5, "count": 3}]}})");
    StartAt(2);
    WaitForMail();
    for (int tenth = 0; tenth < 30; ++tenth) {
        Step(0.1);
        ASSERT_FALSE(engine::IsActive(engine::Find("MailButton"))) << tenth;
    }
    EXPECT_FALSE(Minigames().HasMinigame());
}

TEST_F(Invitation, AnOpenedMailNeitherExpiresNorGivesWayToAnother) {
    Configure(Both);
    StartAt(4);
    WaitForMail();
    Tap("MailButton", 60);
    game::Hub().ShowMinigames(1);
    Tap("Accept", 2);
    game::Hub().ShowMinigames(1);
    PlayConference();
    EXPECT_TRUE(InterfaceIsBack());
    EXPECT_FALSE(engine::World::Current().Scenes().Loaded("Conference"));
}

// A notice that shows under another screen closes by itself unseen, and the one before would be the last that the
// player read: here that of the conference, whose mail has given way to the date's.
TEST_F(Invitation, TheNoticeNamesTheMailThatComesOnceItCanBeSeen) {
    Configure(Both);
    StartAt(4);
    const auto notices = [] {
        std::string shown;
        for (const std::string game : {"Conference", "Photoshoot"})
            if (engine::IsActive(engine::Find("Minigames/" + game + "/New"))) shown += game;
        return shown;
    };
    game::Hub().ShowMinigames(0);
    Step(0.5);
    EXPECT_EQ(notices(), "Conference");
    Tap("StoryButton", 0);
    game::Hub().ShowMinigames(1);
    Step(0.5);
    EXPECT_EQ(notices(), "") << "the conference's mail is gone, and the date's waits";
    Step(5);
    Tap("Stories/Close", 0);
    EXPECT_TRUE(driver->StepUntil([&] { return notices() == "Photoshoot"; }, 2));
    Tap("MailButton");
    EXPECT_TRUE(Control("Photoshoot/Open/Card/Inside/Buttons/Accept"));
}

TEST_F(Invitation, TheBalloonInTheLivingRoomOpensTheMailAndGoesWithIt) {
    Configure(Both);
    StartAt(4);
    Tap("MainButton");
    const auto shows = [](std::string_view path) { return engine::IsActive(engine::Find(path)); };
    for (const int game : {0, 1}) {
        game::Hub().ShowMinigames(game);
        Step(3);
        EXPECT_TRUE(shows("NPC_position/NPC"));
        EXPECT_EQ(shows("Weapon/Phone"), game == 1);
        Tap("Ballon/Bubble");
        Tap("Decline", 1);
        EXPECT_FALSE(Control("Ballon/Bubble") || shows("Weapon/Phone"));
        EXPECT_TRUE(shows("NPC_position/NPC")) << "he is still walking out";
        Step(7.2);
        EXPECT_FALSE(shows("NPC_position/NPC"));
    }
}

TEST_F(Invitation, AGameThatCannotBePlayedIsLeftOut) {
    Configure(R"([{"name": "Karaoke"}, {"name": "C1"}, {"name": ""}, {"name": "Photoshoot", "countdown": 5}])");
    StartAt(4);
    EXPECT_GT(WaitForMail(), 2);
    EXPECT_EQ(Minigames().GetMinigameName(), "photoshoot");
}

TEST_F(Invitation, AReportThatEmptiesTheListLeavesThePickedGame) {
    Configure(Both);
    StartAt(4);
    game::Hub().ShowMinigames(5);
    Configure("[]");
    driver->Device().remoteConfig.Fetch([](bool) {});
    Step(0.5);
    driver->Device().remoteConfig.Activate([](bool) {});
    Step(0.5);
    Minigames().RemoteConfigUpdate(true);
    ASSERT_FALSE(Minigames().ForceShow(0)) << "the list should be empty now";
    Tap("MailButton");
    Tap("Accept", 2);
    EXPECT_TRUE(Control("Yes"));
}

TEST_F(Invitation, TheConferenceLiftsThePause) {
    StartPaused();
    Step(60);
    EXPECT_EQ(State().GetMilestone(), 1);
    PlayGuidedConference();
    EXPECT_TRUE(State().TaskUnlocked(7));
}

TEST_F(Invitation, TheConferencesLastTipClosesWithATapOnItAsItSays) {
    StartPaused();
    FollowPointer({"MailButton", "Conference/Open/Card/Inside/Buttons/Accept", "Interview/Question"});
    ASSERT_TRUE(driver->StepUntil(IsPointing, 10));
    Step(0.6);
    const engine::Vec2 tip = engine::Find("Zone/Dialog")->Get<engine::Rect>()->WorldBox().Centre();
    driver->Tap({tip.x, driver->World().ScreenSize().y - tip.y});
    Step(0.7);
    EXPECT_FALSE(IsPointing());
    EXPECT_FALSE(game::GameMiniManager::ShowTutorial()) << "the answers count now";
    PlayConference();
    EXPECT_TRUE(State().TaskUnlocked(7));
}

TEST_F(Invitation, WhicheverGameComesFirstLiftsThePause) {
    Configure(R"([{"name": "Photoshoot", "countdown": 30, "count": 1}, {"name": "Conference", "countdown": 30}])");
    StartPaused();
    Tap("MailButton");
    Tap("Accept", 2);
    for (int task = 0; task < 4; ++task) {
        Tap("Choices/1", 0.2);
        Tap("Yes", 1);
    }
    Tap("Shoot", 8);
    Tap("Rewards/Claim", 2);
    EXPECT_TRUE(WaitFor("ItemUnlockPopup/Stage/Go")) << "the next milestone's tasks";
    EXPECT_TRUE(State().TaskUnlocked(7));
}

TEST_F(Invitation, AKillAfterTheFirstConferenceDoesNotPauseAgain) {
    StartAt(1, true);
    EXPECT_TRUE(State().TaskUnlocked(7));
    EXPECT_FALSE(Minigames().HasMinigame());
}

TEST_F(Invitation, AnEarlyFirstConferenceEndsNoMilestone) {
    preferences.erase("show_interview_tutorial");
    StartAt(1);
    WaitForMail();
    PlayGuidedConference();
    EXPECT_TRUE(InterfaceIsBack());
    EXPECT_TRUE(Seen("show_interview_tutorial"));
    EXPECT_FALSE(State().TaskUnlocked(7));
}

TEST_F(Invitation, TheAwaitedGameReturnsEvenWithInvitationsOffAndNoGames) {
    Configure("[]", false);
    StartPaused();
    WaitForMail();
    Step(2);
    game::Hub().MenuManager().HideInterView(false);
    EXPECT_FALSE(game::GameMiniManager::ShowTutorial());
    EXPECT_NEAR(WaitForMail(), 10, 0.1);
    PlayGuidedConference();
    EXPECT_TRUE(State().TaskUnlocked(7));
}

TEST_F(Invitation, TheAwaitedMailCanBeOpenedWhateverItsConfiguredLife) {
    SeedConfig(R"({"config_minigames": {"enable": true}})");
    StartPaused();
    EXPECT_TRUE(WaitFor("MailButton"));
}

TEST_F(Invitation, TheSecondDateIsAPhotoShootWhateverTheList) {
    Configure(R"([{"name": "Conference", "countdown": 30, "count": 3}])");
    preferences.erase("show_dating_2");
    StartAt(5, true);
    ASSERT_TRUE(driver->StepUntil([] { return Minigames().HasMinigame(); }, 15));
    EXPECT_EQ(Minigames().GetMinigameName(), "photoshoot");
}

TEST_F(Invitation, TheSecondDateWaitsForTheReplyGameThatIsOpenedAsItComes) {
    preferences.erase("show_dating_2");
    SeedAt(5, true);
    Launch();
    ASSERT_TRUE(driver->StepUntil(
        [] { return game::GameManager::Exists() && game::Hub().RoomManager().AwaitedMinigame() == 1; }, 10));
    game::GameLiveManager& live = game::Hub().GameLiveManager();
    live.ForceShowReplyToChat();
    live.OnClickReplyToChat();
    Step(2);
    ASSERT_TRUE(Control("Handset/Close"));
    EXPECT_FALSE(engine::IsActive(engine::Find("MailButton")));
    EXPECT_FALSE(engine::IsActive(engine::Find("Menus/Footer")));
    Tap("Handset/Close");
    FollowPointer({"MailButton"});
    EXPECT_TRUE(Control("Photoshoot/Open/Card/Inside/Buttons/Accept"));
}

// Without the guided dates, the mail button itself shows the date's story screen, which must not come up over another
// screen and give the interface back there.
TEST_F(Invitation, AMailThatComesUnderAnotherScreenWaitsUntilItIsClosed) {
    SeedConfig(R"({"config_enable_new_tutorial": false})");
    preferences.erase("show_photoShoot_tutorial");
    for (const auto& [open, close] : {std::pair{"StoryButton", "Stories/Close"}, {"SettingButton", "Settings/Back"}}) {
        StartAt(4);
        game::MenuManager& menus = game::Hub().MenuManager();
        Tap(open);
        game::Hub().ShowMinigames(1);
        Step(5);
        EXPECT_FALSE(menus.storyPopup->Owner().ActiveInScene()) << open;
        Tap(close);
        EXPECT_TRUE(driver->StepUntil([&] { return menus.storyPopup->Owner().ActiveInScene(); }, 2)) << open;
    }
}

// New tables may finish the milestone while the mail is open: the reveal would come up over the letter, and the
// letter's Accept would load the date in the middle of the reveal's scene.
TEST_F(Invitation, AMilestoneFinishedWhileTheMailIsOpenWaitsForTheLetter) {
    Configure(Both);
    StartAt(5);
    game::Hub().ShowMinigames(1);
    Tap("MailButton");
    ASSERT_TRUE(Control("Photoshoot/Open/Card/Inside/Buttons/Decline"));
    for (const auto& [id, task] : chapter["data"].items()) {
        if (task["Milestone"] != 5) continue;
        State().UpdateTask("C1", std::stoi(id), static_cast<int>(task["_Cost"].size()));
        State().UpdateDeco("C1", std::stoi(id), 1);
        State().UpdateTaskComplete("C1", std::stoi(id), true);
    }
    game::RoomManager& rooms = game::Hub().RoomManager();
    rooms.SetDirty(true);
    rooms.SetMilestoneUpdate(true);
    const auto milestoneEnds = [] {
        return engine::IsActive(engine::Find("Popups/RevealPopup")) ||
               game::Hub().MenuManager().storyPopup->Owner().ActiveInScene();
    };
    Step(2);
    EXPECT_FALSE(milestoneEnds());
    Tap("Decline", 0);
    EXPECT_TRUE(driver->StepUntil(milestoneEnds, 5));
}

// Her reveal and the offer of the next show have the stage: a mail due meanwhile waits, and comes in the next room.
// Her dates are told only before the show, also when a shoot's mail is the one that waited.
TEST_F(Invitation, AMailDueDuringTheShowWaitsForItsEnd) {
    const Document settings{
        {"enable", true}, {"countdown", 10}, {"disappear_countdown", 8}, {"minigames", Document::parse(Both)}};
    SeedConfig(Document{{"config_minigames", settings}, {"config_enable_new_tutorial", false}}.dump());
    preferences.erase("show_photoShoot_tutorial");  // the first shoot's mail tells its story as it comes
    StartAt(5, true);
    ASSERT_TRUE(WaitFor("RevealPopup/Stage/Go"));
    Step(40);
    EXPECT_FALSE(Minigames().HasMinigame()) << "over the reveal's popup";
    Tap("RevealPopup/Stage/Go");
    ASSERT_TRUE(driver->StepUntil([] { return State().RevealViewed(); }, 60));
    ASSERT_TRUE(WaitFor("NextShowPopup/Stage/Go"));
    Step(40);
    EXPECT_FALSE(Minigames().HasMinigame() || Control("MailButton")) << "over the offer of the next show";
    EXPECT_FALSE(game::Hub().MenuManager().storyPopup->Owner().ActiveInScene());
    State().TutorialViewed("C2", "All");  // her story would hold the mail until it is through
    Tap("NextShowPopup/Stage/Go");
    EXPECT_LT(WaitForMail(60), 60) << "in the next customer's room";
}

// A finished room is the player's again once her reveal has played as it opens: her games come by turns and by force
// as in any room, and a shoot there is a shoot and no more, with neither a date's guide nor its story.
TEST_F(Invitation, AFinishedRoomGetsItsMailsAndItsShootsTellNoDate) {
    Configure(Both);
    preferences.erase("show_photoShoot_tutorial");
    StartAt(5, true, true);
    std::vector<std::string> games;
    for (int mail = 0; mail < 3; ++mail) {
        EXPECT_LT(WaitForMail(), 200) << mail;
        games.push_back(Minigames().GetMinigameName());
        Decline();
    }
    EXPECT_NE(games[0], games[1]) << "by turns";
    EXPECT_EQ(games[0], games[2]);
    Step(1);
    Accept(1);
    EXPECT_TRUE(Minigames().IsUnderWay()) << "a forced shoot";
    EXPECT_FALSE(game::Hub().GameTutorialManager().HasPointerSteps()) << "no date to guide";
    while (WaitFor("Choices/1", 2)) {
        Tap("Choices/1", 0.2);
        Tap("Yes", 1);
    }
    Tap("Shoot", 7);
    driver->Away(100);
    Step(9);
    Tap("Rewards/Claim", 3);
    EXPECT_FALSE(Minigames().IsUnderWay());
    Step(3);
    EXPECT_FALSE(game::Hub().MenuManager().storyPopup->Owner().ActiveInScene()) << "no date's story";
    EXPECT_FALSE(Seen("show_photoShoot_tutorial"));
}

TEST_F(Invitation, ASecondDateSkippedAfterAReportStillLeadsToTheFinalReveal) {
    LaunchBeforeTheSecondDate();
    if (HasFatalFailure()) return;
    driver->Device().remoteConfig.holdAnswer = false;
    ASSERT_TRUE(WaitFor("StoryPopup/Skip", 10));
    while (Control("StoryPopup/Skip")) Tap("StoryPopup/Skip", 0.5);
    EXPECT_TRUE(Seen("show_dating_2"));
    EXPECT_TRUE(WaitFor("RevealPopup/Stage/Go"));
}

// Here the reveal comes first, as after a restart it can, and then a report turns the guided dates off: the date's
// mail, delivered only now, would be skipped, and its story would lead to the reveal once more.
TEST_F(Invitation, TheFinalRevealEndsTheWaitForTheSecondDate) {
    LaunchBeforeTheSecondDate();
    if (HasFatalFailure()) return;
    game::Hub().RoomManager().ShowCustomerRevealDone();
    Tap("RevealPopup/Stage/Go");
    ASSERT_TRUE(driver->StepUntil([] { return State().RevealViewed(); }, 60));
    driver->Device().remoteConfig.holdAnswer = false;
    Step(10);
    EXPECT_FALSE(game::Hub().MenuManager().storyPopup->Owner().ActiveInScene());
    EXPECT_EQ(Events("C1_reveal_done").size(), 1U);
}

}  // namespace
