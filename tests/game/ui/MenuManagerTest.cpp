/*
 * Exercises the menu manager: groups shown and hidden within one frame, popups that pay, count
 * down or ask for a name, and the notices for missions, reviews and minigames. Most tests call a
 * Display method as the game would, press the popup's buttons through the driver, and check what
 * was paid, logged or left on screen. Configuration is seeded before the start, and Step gives
 * popups the time to open, run and close.
 */
#include "MenuFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/content/MissionDatabase.h"
#include "game/room/RoomManager.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/FooterMenu.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/InputPopupMenu.h"

namespace game {
namespace {

using MenuManagerTest = test::MenuFixture;

// A room chosen in the frame in which a scene hides the interface keeps its tray; the head bar's buttons belong to
// two groups, and the change asked for last decides.
TEST_F(MenuManagerTest, AFrameAppliesTheLastChangeOfEachGroupInTheOrderAskedFor) {
    Start();
    Menus().DisplayGroup(VISIBLE_GROUP_TYPE::home, true, true, true);
    Menus().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, true);
    Menus().DisplayGroup(VISIBLE_GROUP_TYPE::group_item, false, false, true);
    Menus().DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, true, false, true);
    // Nothing has been applied yet, as the changes wait for the next frame. Of the two cut_scene
    // requests the later one counts, and it comes after the one for home, so the buttons that both
    // groups share end up hidden.
    EXPECT_TRUE(Control("SpeedToggle"));
    Step(1);
    EXPECT_FALSE(Control("SpeedToggle"));
    EXPECT_FALSE(Control("SettingButton"));
    EXPECT_EQ(Hub().RoomManager().RoomView(), RoomViewType::Full);
}

TEST_F(MenuManagerTest, RevealPopupStaysWhenItsOwnButtonShowsItAgain) {
    Start();
    bool ended = false;
    Menus().DisplayReveal(
        true,
        [&] {
            // The popup is shown again from inside its own button's action. The closing that
            // belongs to the first press must not take the new showing down with it.
            Menus().DisplayReveal(
                true, [&] { ended = true; }, "AGAIN");
        },
        "FINISH");
    Tap("RevealPopup/Stage/Go");
    EXPECT_TRUE(Sees("AGAIN"));
    Tap("RevealPopup/Stage/Go");
    EXPECT_TRUE(ended);
    // The second action shows nothing new, so this time the popup does close.
    EXPECT_FALSE(Sees("AGAIN"));
}

TEST_F(MenuManagerTest, CountdownPressesBackAfterTheConfiguredTime) {
    SeedConfig(R"({"config_enable_countdown_hide_popup": true, "config_new_task_popup_show_time": "3"})");
    Start();
    bool closed = false;
    Menus().DisplayPreviewPopup([&] { closed = true; });
    for (const char* tip : {"Continue (3)", "Continue (2)", "Continue (1)"}) {
        // The checks fall at 0.9, 1.8 and 2.7 seconds, inside the third, second and first second
        // left. The last step reaches 3.1, just past the configured 3, and the popup closes by
        // itself.
        Step(0.9);
        EXPECT_TRUE(Sees(tip)) << tip;
    }
    EXPECT_FALSE(closed);
    Step(0.4);
    EXPECT_TRUE(closed);
}

TEST_F(MenuManagerTest, FramedBreakPaysTheIncomeOfTheMomentItClosed) {
    SeedConfig(
        R"({"config_ads": {"isPrePopup": true, "isReward": {"message": [{"start": "Wait", "end": "Thanks"}]}}})");
    Start();
    int followed = 0;
    Menus().DisplayPreFSPopup([&] { ++followed; });
    Step(1);
    EXPECT_TRUE(Sees("Wait"));
    Tap("PreBreakPopup/Dimmer", 1.5);
    EXPECT_TRUE(Sees("Thanks"));
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(State().userProperties.FullAdsShown, 1);

    // The income is read before the boost begins. Ten seconds of it are due, and since the break
    // closed before the doubling, the payment must not contain it.
    const double income = State().TotalMoneyPerSecond();
    Ads().SetX2(60);
    EXPECT_EQ(Paid([] { Menus().postFSPopup->OnBack(); }), 10 * income);
}

// The interstitial fails to display, or none was ever loaded.
TEST_F(MenuManagerTest, BreakThatCannotBeShownStillLeadsOn) {
    SeedConfig(R"({"config_ads": {"isPrePopup": true}})");
    for (const bool loads : {true, false}) {
        Launch();
        // Exactly one of the two fails in each round: with loads true the ad arrives but cannot be
        // displayed, and with false it is not loaded.
        driver->Device().ads.failDisplays = loads;
        driver->Device().ads.failLoads = !loads;
        Step(3);
        Ads().SetIsNoAds(false);
        int followed = 0;
        Menus().DisplayPreFSPopup([&] { ++followed; });
        Step(1);
        Tap("PreBreakPopup/Dimmer", 2);
        // The follow-up must run once in either case, or the player would be stuck behind the
        // break. A break that was not seen is neither counted nor followed by the thanks.
        EXPECT_EQ(followed, 1) << loads;
        EXPECT_EQ(State().userProperties.FullAdsShown, 0) << loads;
        EXPECT_FALSE(Menus().postFSPopup->Owner().ActiveInScene()) << loads;
    }
}

TEST_F(MenuManagerTest, OfflineEarningsWaitUntilOneAmountIsPaid) {
    StartWithAds();
    const double earned = State().TotalMoneyEarned;
    Menus().DisplayOfflineEarningPopup(600, 1e6, 2e6);
    Tap("Rewards/Watch");
    // Closing the ad right after it opens forfeits the reward. The limit of 1e6, the smaller of
    // the two amounts, leaves room for idle income during the steps.
    driver->Device().ads.CloseScreen();
    Step(3);
    EXPECT_LT(State().TotalMoneyEarned - earned, 1e6) << "the video was abandoned";

    // Twenty seconds let the video play out before it is closed, and the larger amount is paid.
    // The tolerance of 1e3 takes in the idle income.
    Tap("Rewards/Watch", 20);
    driver->Device().ads.CloseScreen();
    Step(1);
    EXPECT_NEAR(State().TotalMoneyEarned - earned, 2e6, 1e3);
    EXPECT_FALSE(Control("Rewards/Claim"));
}

TEST_F(MenuManagerTest, AnOfferPopupPaysForFreeAndAnErrorIsShownUntilItIsRead) {
    StartWithAds();
    Menus().DisplayOfferPopup(OFFER_TYPE::x2, true, 60, true, 0);
    Step(1);
    EXPECT_FALSE(Control("Watch"));
    Tap("Free", 3);
    // The boost was for 60 seconds and the tap ran the clock for 3, which leaves 57.
    EXPECT_NEAR(Ads().X2Remaining(), 57, 0.1);

    Menus().DisplayError("The mirror broke");
    Step(1);
    EXPECT_TRUE(Sees("The mirror broke"));
    Tap("Answer");
    EXPECT_FALSE(Sees("The mirror broke"));
}

TEST_F(MenuManagerTest, OfflineGreetingFollowsARename) {
    Start();
    Menus().DisplayOfflineEarningPopup(600, 10, 20);
    Step(1);
    EXPECT_TRUE(Sees("ANA!"));
    Tap("Rewards/Claim");

    Tap("SettingButton");
    Tap("Name/Edit");
    // Typing goes on at the end of the present name, so "Ana" becomes "Anabel", and the greeting
    // writes it in capitals.
    driver->Type("bel");
    Tap("Answer");
    Tap("Settings/Back");
    Menus().DisplayOfflineEarningPopup(600, 10, 20);
    Step(1);
    EXPECT_TRUE(Sees("ANABEL!"));
}

TEST_F(MenuManagerTest, ARenameCanBeCancelledAndABlankNameSaysWhyItIsRefused) {
    Start();
    Tap("SettingButton");
    // Leaving by the back key and by the close button must come to the same: the old name stays,
    // and just the name popup closes, not the settings below it.
    for (const bool byKey : {true, false}) {
        Tap("Name/Edit");
        driver->Type("bel");
        if (byKey)
            driver->Back();
        else
            Tap("NamePopup/Card/Close");
        Step(1);
        EXPECT_EQ(State().MyName, "Ana") << byKey;
        EXPECT_FALSE(Control("Answer")) << byKey;
        EXPECT_TRUE(Control("Settings/Back")) << "the settings stay";
    }

    Tap("Name/Edit");
    Menus().inputPopup->m_nickName->SetText(" ");
    EXPECT_FALSE(Sees("Type a name first"));
    Tap("Answer");
    EXPECT_TRUE(Sees("Type a name first"));
    EXPECT_TRUE(Control("Answer")) << "the popup stays";
    Tap("NamePopup/Card/Inside/Field", 0.1);
    driver->Type("Bo");
    Step(0.1);
    EXPECT_FALSE(Sees("Type a name first")) << "a key takes the hint away";
    Tap("Answer");
    // The space from before is still in the field, and the typed letters follow it. A name is
    // refused for being blank, not for beginning with a space, and it is kept as typed.
    EXPECT_EQ(State().MyName, " Bo");
}

// The caret stands where typing begins, before the hint and not through it.
TEST_F(MenuManagerTest, AnEmptyNameFieldHasItsCaretBeforeItsHint) {
    Start();
    Tap("SettingButton");
    Tap("Name/Edit");
    engine::InputField& field = *Menus().inputPopup->m_nickName;
    field.SetText("");
    // The caret need not be on screen at a given moment, so the test waits up to 1.1 seconds for
    // it to appear before measuring.
    ASSERT_TRUE(driver->StepUntil([&] { return field.caret->Owner().ActiveInScene(); }, 1.1));
    const engine::Box caret = field.caret->WorldBox();
    const engine::Box text = engine::RectOf(field.label->Owner()).WorldBox();
    const auto& hint = *field.placeholder->Get<engine::Text>();
    const engine::Rect& hintRect = engine::RectOf(hint.Owner());
    const engine::TextLayout& layout = hint.LayoutIn(hintRect.Size());
    ASSERT_FALSE(layout.glyphs.empty());
    // Glyph positions are in the hint's own layout units, while the caret's box is in world space.
    // The ratio of the two widths converts between them: 200 units shown 100 wide would give 0.5.
    const float pixelsPerUnit = hintRect.WorldBox().Size().x / hintRect.Size().x;
    const float hintStarts = hintRect.WorldBox().min.x + layout.glyphs.front().pen.x * pixelsPerUnit;
    EXPECT_LT(caret.max.x, hintStarts);
    EXPECT_LT(caret.min.x - text.min.x, caret.Size().x * 3) << "at the start of the line";
}

TEST_F(MenuManagerTest, MissionToastsOnReachingItsTargetButNotPastItsLastLevel) {
    Start();
    UserProperties& player = State().userProperties;
    const MissionRef taps = MissionDatabase::Get("M8");
    // Starts the count over, refreshes the notice while the target is unmet, then reaches the
    // target in one go. The refresh matters because the toast answers to the crossing. The target
    // is looked up on each call, since it depends on the mission's level.
    const auto reachTarget = [&] {
        player.ResetTapMoneyTimes();
        Menus().RefreshMissionNotification();
        player.IncreaseTapMoneyTimes(static_cast<int>(taps->GetCostDatabase(player.GetMissionLevel("M8"))));
    };
    const engine::Object& toast = Menus().missionCompletePopup->Owner();
    const engine::Object& badge = *Menus().headMenu->_notification;

    reachTarget();
    EXPECT_TRUE(toast.ActiveSelf());
    EXPECT_TRUE(badge.ActiveSelf());
    Step(4);
    EXPECT_FALSE(toast.ActiveSelf());

    // The work is done in the condition, which raises the level until it reaches the last one.
    while (player.IncreaseMissionLevel("M8") < taps->GetInfo().MaxLevel()) {
    }
    reachTarget();
    EXPECT_FALSE(toast.ActiveSelf());
    EXPECT_FALSE(badge.ActiveSelf());
    // The target was reached twice, but past the last level it no longer counts as a finish.
    EXPECT_EQ(Events("mission_finish").size(), 1U);
}

TEST_F(MenuManagerTest, ReviewIsAskedForAtTheFirstMilestoneThenAtEverySecondOne) {
    Start();
    std::string askedAt;
    for (int milestone = 0; milestone <= 6; ++milestone) {
        State().SetMilestone(milestone);
        const size_t asked = Events("rating_show").size();
        Menus().DisplayReviewPopupIfAvailable();
        if (Events("rating_show").size() > asked) askedAt += std::to_string(milestone);
    }
    // Milestones 0, 2, 4 and 6 pass without a prompt, so from the first one on it comes at every
    // other milestone.
    EXPECT_EQ(askedAt, "135");

    State().SetMilestone(20);  // far past the next one, which still counts as one prompt
    Menus().DisplayReviewPopupIfAvailable();
    EXPECT_EQ(Events("rating_show").size(), 4U);
    // The target counts prompts and not the milestones passed over: three from the loop and one
    // for the jump to 20.
    EXPECT_EQ(State().GetProcession().TargetReviewVariable, 4);
    Step(0.5);
    EXPECT_TRUE(engine::Contains(ReadFile("requests.jsonl"), R"("service":"review","request":"launch")"));
}

TEST_F(MenuManagerTest, MailButtonComesOnlyForAnInvitationThatStillStands) {
    Start();
    Hub().ShowMinigames(0);
    // The invitation is withdrawn before its button has come, and four seconds later there must
    // still be none. The second call leaves it standing, which shows that the button does come
    // otherwise.
    Hub().GameMiniManager().SetHasMinigame(false);
    Step(4);
    EXPECT_FALSE(Control("MailButton"));

    Hub().ShowMinigames(0);
    EXPECT_TRUE(WaitFor("MailButton"));
}

TEST_F(MenuManagerTest, CardsComeBackWhenAMinigameLeadsOutOfTheMainRoom) {
    Start();
    Tap("MainButton");
    // Leaving for the main room takes the cards' controls away. This is asserted first, so that
    // finding them at the end proves that they came back along with the Makeup room.
    ASSERT_FALSE(Control("SpeedToggle"));
    Menus().HideInterView(true);
    Step(1);
    EXPECT_TRUE(Hub().RoomManager().IsRoom(Room::Makeup));
    EXPECT_TRUE(Control("SpeedToggle"));
}

}  // namespace
}  // namespace game
