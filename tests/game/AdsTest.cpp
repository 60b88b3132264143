/*
 * Plays the game with a simulated ad service and checks what ads pay, when offers and breaks come
 * up, and what failures leave behind. The tests seed a save or a configuration first, start the
 * game, then step its clock and read the manager's state, the money and the logged events. Being
 * away is covered as well: the notifications left behind on pausing and the earnings paid on
 * return. Seeds have to come before the start, which reads them.
 */
#include "game/content/EpicDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/MenuManager.h"
#include "support/GameFixture.h"

using game::Hub;

namespace {

// A first customer who earns money, under the opening screens, and so before the ad-free point.
class Ads : public test::GameFixture {
protected:
    static game::GameAdsManager& Manager() { return Hub().GameAdsManager(); }
    static game::GameState& State() { return Hub().GameState(); }
    platform::HouseAds& Service() { return driver->Device().ads; }

    // Leaves the game with ads allowed and an income above zero. Both are checked, since with no
    // income the expectations on money would hold for a video that pays nothing.
    void StartEarning() {
        SeedSave(
            R"({"Users": [{"Name": "C1", "Money": 0}], "Tasks": [{"ID": 1, "Customer": "C1", "Level": 5, "Deco": -1}]})");
        Start();
        ASSERT_FALSE(Manager().IsNoAds());
        ASSERT_GT(State().TotalMoneyPerSecond(), 0);
    }

    // Lets the ad run for the given seconds and then closes it. Whether that was long enough for a
    // reward depends on the whole time since the ad was shown.
    void Watch(double seconds) {
        Step(seconds);
        Tap("Screen/Close", 0.1);
    }
};

TEST_F(Ads, AWatchedVideoPaysItsOfferAndTheIncomeOfItsSecondsOnce) {
    StartEarning();
    const double income = State().TotalMoneyPerSecond();
    const double before = State().GetMoney();
    Manager().ShowRewardedVideo("random", 1e6);
    Step(4);
    EXPECT_TRUE(driver->Senses().audio.musicPaused);
    EXPECT_EQ(State().GetMoney(), before);
    // The hundred seconds in the background must add nothing to what the video pays.
    driver->Away(100);
    Watch(6);

    // The video ran for 4 + 6 = 10 seconds, whose income is paid on top of the offer. The
    // tolerance is about one second of income, so a second payment of either part would show.
    EXPECT_NEAR(State().GetMoney() - before, 1e6 + 10 * income, income * 1.01);
    EXPECT_FALSE(driver->Senses().audio.musicPaused);
    EXPECT_EQ(Events("offer_rw_random_claim").size(), 1U);
    EXPECT_EQ(State().userProperties.RWInstantIncomeShown, 1);
}

// Without the opening tutorial done, the head bar leaves the offers alone.
TEST_F(Ads, OffersComeOnTheirCountdownsAndEachClaimRestartsItsOwn) {
    StartEarning();
    const auto due = [] {
        return std::string(Manager().RWRandomShouldActive() ? "random " : "") +
               (Manager().RWX2ShouldActive() ? "x2 " : "") + (Manager().RWAutoTapShouldActive() ? "auto_tap" : "");
    };
    ASSERT_TRUE(driver->StepUntil([] { return Manager().RWRandomShouldActive(); }, 30));
    EXPECT_NEAR(driver->Now() - options.now, 30, 1) << "from the start, less the loading";
    double now = 0;
    // Times are seconds since the first offer. The random offer ends after ten seconds and is back
    // by 40.2, x2 has come and gone between 10.2 and 25.2, and auto_tap stays until it is claimed.
    for (const auto& [at, offers] : {std::pair{9.8, "random "},
                                     {10.2, ""},
                                     {15.2, "x2 auto_tap"},
                                     {25.2, "auto_tap"},
                                     {40.2, "random auto_tap"}}) {
        // Steps only the difference to the previous row: 9.8 first, then 0.4, then 5.
        Step(at - std::exchange(now, at));
        EXPECT_EQ(due(), offers) << at << " s after the first offer";
    }
    // A claim takes down its own offer alone, so auto_tap is still due.
    Manager().RewardedVideoAdRewarded("random", 0, false);
    EXPECT_EQ(due(), "auto_tap");
    Manager().RewardedVideoAdRewarded("auto_tap", 0, false);
    EXPECT_EQ(due(), "");
}

TEST_F(Ads, EncoreLengthensTheBoostAndBigTipperRaisesTheInstantMoney) {
    StartEarning();
    const double income = State().TotalMoneyPerSecond();
    // The plain amounts are 120 for the boost and twenty seconds of income for the money. The
    // bonuses below are percentages of these: a bonus of 10 would make 132 of the 120.
    EXPECT_EQ(Manager().X2OfferAmount(), 120);
    EXPECT_NEAR(Manager().RandomOfferAmount(), income * 20, 1e-6);

    State().IncreaseEpicLevel("E8");
    const double encore = game::EpicDatabase::CurrentBonus("E8");
    ASSERT_GT(encore, 0);
    EXPECT_NEAR(Manager().X2OfferAmount(), 120 * (1 + encore / 100), 1e-6);
    // Checked again after each purchase, so that a bonus applied to the wrong offer would show.
    EXPECT_NEAR(Manager().RandomOfferAmount(), income * 20, 1e-6);

    State().IncreaseEpicLevel("E9");
    const double tipper = game::EpicDatabase::CurrentBonus("E9");
    ASSERT_GT(tipper, 0);
    EXPECT_NEAR(Manager().RandomOfferAmount(), income * 20 * (1 + tipper / 100), 1e-6);
    EXPECT_NEAR(Manager().X2OfferAmount(), 120 * (1 + encore / 100), 1e-6);
}

TEST_F(Ads, ACompletionThatDidNotRunIsDroppedAndTheNextVideoPaysItsOwn) {
    StartEarning();
    int paid = 0;
    Manager().ShowRewardedVideo([&] { ++paid; });
    // One second is too short for a reward, so the completion is not run. It must not be kept for
    // the next video either.
    Watch(1);
    Manager().ShowRewardedVideo("x2", 120);
    Step(1);
    Manager().ShowInterstitial([&] { ++paid; });  // cannot start over the video
    // Together with the second before, the video has run for six, which is enough to pay the
    // boost.
    Watch(5);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(Manager().IsX2());
}

// Each kind is checked on its own: the close of one ad would hide another that never gave its closed notice.
TEST_F(Ads, AfterAFailedDisplayTheGameGoesOn) {
    StartEarning();
    // The service now reports a failure in place of showing an ad, so there is no closing step to
    // wait for.
    Service().failDisplays = true;
    std::string outcome;
    const std::vector<std::pair<const char*, std::function<void()>>> shows{
        {"rewarded", [&] { Manager().ShowRewardedVideo([&] { outcome += "rewarded "; }); }},
        {"interstitial",
         [&] { Manager().ShowInterstitial([&] { outcome += "finished "; }, [&] { outcome += "failed "; }); }}};
    for (const auto& [kind, show] : shows) {
        show();
        Step(0.1);
        EXPECT_TRUE(State().Ready()) << kind;
        EXPECT_FALSE(driver->Senses().audio.musicPaused) << kind;
    }
    // The rewarded completion stays silent because nothing was watched, and the interstitial calls
    // its second callback instead of its first.
    EXPECT_EQ(outcome, "failed ");
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowly) {
    Launch();
    Service().failLoads = true;
    // The pause doubles after every failure and stops growing at 64 s. The 0 stands for the first
    // try, which falls within 1.5 s of the launch. Exactly one new failure per step shows that no
    // retry comes early or twice.
    for (const size_t wait : {0, 2, 4, 8, 16, 32, 64, 64}) {
        const size_t failures = Events("videoads_failed_to_load").size();
        Step(wait == 0 ? 1.5 : static_cast<double>(wait));
        EXPECT_EQ(Events("videoads_failed_to_load").size(), failures + 1) << "after " << wait << " s";
    }
    EXPECT_FALSE(Manager().RWRandomShouldActive());

    Service().failLoads = false;
    // The longest pause is 64 s, so 65 is sure to include the next try.
    ASSERT_TRUE(driver->StepUntil([] { return Manager().IsRewardedReady(); }, 65));
    EXPECT_TRUE(Manager().RWRandomShouldActive()) << "the offer's window waits for a video";
    // The offer's ten seconds start when the video is ready, not when its countdown ran out.
    Step(10.1);
    EXPECT_FALSE(Manager().RWRandomShouldActive());
}

TEST_F(Ads, ABreakWaitsForItsCountdownAndItsMilestone) {
    SeedConfig(R"({"config_ads": {"isMilestones": {"C1": 1}}})");
    StartEarning();
    Step(60);
    // A minute is enough for the countdown, but the configuration holds the breaks of C1 back
    // until milestone 1.
    EXPECT_FALSE(Manager().AllowISToShow());
    State().SetMilestone(1);
    EXPECT_TRUE(Manager().AllowISToShow());

    Manager().ShowRewardedVideo([] {});
    Watch(1);
    EXPECT_FALSE(Manager().AllowISToShow()) << "any ad that closes restarts the countdown";
}

TEST_F(Ads, LeavingSchedulesTheConfiguredNotificationsAndComingBackClearsThem) {
    SeedConfig(R"({"config_pn": [{"Time": 0.5, "Title": "Hello", "Content": "[MONEY] waits"}]})");
    StartEarning();
    driver->World().Pause();
    const engine::Json pending = engine::Json::Parse(ReadFile("notifications.json")).At(0);
    // The time of 0.5 is in minutes, so the text promises 30 seconds of income, rounded to a whole
    // number, and the delivery is due 30 seconds from now.
    EXPECT_EQ(pending["body"].Text(), std::to_string(std::lround(State().TotalMoneyPerSecond() * 30)) + " waits");
    EXPECT_NEAR(pending["deliveryTime"].Number(), driver->Senses().clock.LocalSeconds() + 30, 0.01);
    driver->World().Resume();
    EXPECT_EQ(ReadFile("notifications.json"), "[]");
}

TEST_F(Ads, OfflineEarningsLieBetweenTheirLimitsAfterABackgroundOrARestart) {
    SeedPreferences(R"({"show_story_screen_1": 1})");
    SeedSave(R"({"Users": [{"Name": "C1", "TutorialViewed": ["S4", "S6", "All"]}],
                 "Tasks": [{"ID": 1, "Customer": "C1", "Level": 5, "Deco": -1}]})");
    Start();
    driver->Away(100);
    // A hundred seconds away is too short for the popup to appear at all.
    EXPECT_FALSE(WaitFor("Rewards/Claim", 1));

    // The last is a clock set two hundred years ahead.
    for (const auto& [away, paidSeconds] :
         {std::pair{200.0, 300.0}, {1000.0, 1000.0}, {36'000.0, 18'000.0}, {200 * 365 * 86'400.0, 18'000.0}}) {
        // The middle case goes through the background and the others through a restart, so both
        // ways lead to the same payment rules.
        away == 1000 ? driver->Away(away) : Start(away);
        Tap("Rewards/Claim");
        const double income = State().TotalMoneyPerSecond();
        EXPECT_NEAR(Events("offline_earning").back()["income"].Number(), income * paidSeconds, 1) << away;
    }
}

}  // namespace
