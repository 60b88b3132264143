/*
 * Plays long stretches of the game, from a fresh start to as far as the third customer's reveal,
 * and then checks the state and the events that were recorded on the way. A test seeds its
 * configuration and options first, calls Start, and then calls PlayUntil once or several times on
 * the same running game. PlayUntil drives a scripted player with the given habits until a
 * condition holds, and fails if that takes too long or if a text was cut short.
 */
#include <set>

#include "game/content/MainDatabase.h"
#include "game/content/StoryDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "play/player/Gems.h"
#include "play/player/ScriptedPlayer.h"
#include "support/GameFixture.h"

namespace {

constexpr double Hour = 3600;

class WholeGame : public test::GameFixture {
protected:
    static const game::GameState& State() { return game::Hub().GameState(); }

    // Also keeps an eye on every text that the player gets to see.
    void PlayUntil(const std::function<bool()>& done, const player::Habits& habits = {}) {
        // A new player for each call, so the habits may change from one stretch of a game to the
        // next.
        player::ScriptedPlayer player(*driver, habits);
        // A set, since the same label is met in look after look and should be reported once.
        std::set<std::string> shortened;
        const auto watching = [&] {
            for (const auto& label : player.LastLook().texts)
                if (label.shortened) shortened.insert(label.path + ": " + label.text);
            return done();
        };
        // The limit is for each call, not for the whole test. A failed ASSERT leaves only this
        // helper; a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(player.PlayUntil(watching, 3 * Hour)) << "stuck at:" << player.Describe();
        // Comparing with an empty set, rather than asking whether it is empty, makes the failure
        // print the texts themselves.
        EXPECT_EQ(shortened, std::set<std::string>()) << "these texts did not fit";
    }

    void ExpectEvents(std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_FALSE(Events(name).empty()) << name << " never happened";
    }
};

TEST_F(WholeGame, TheFirstChapterLeadsThroughItsGuidedPathToTheNextCustomer) {
    Start();
    PlayUntil([] { return State().RevealViewed("C1"); });

    EXPECT_EQ(State().MyName, "Sam");
    ExpectEvents({"conference_claim_total", "reply_to_chat_tap", "rating_show"});
    const auto dates = Events("photoshoot_claim_total");
    // Fatal, because front and back below need an element. Only the first and the last date have
    // their themes checked.
    ASSERT_GE(dates.size(), 2U);
    EXPECT_EQ(dates.front()["theme"].Text(), "CITY");
    EXPECT_EQ(dates.back()["theme"].Text(), "BEACH");
    for (int screen = 1; screen <= 7; ++screen)
        EXPECT_TRUE(driver->Device().preferences.Has("show_story_screen_" + std::to_string(screen))) << screen;
}

TEST_F(WholeGame, TheAlternativeFirstChapterPausesEarlierAndNeedsNoScheduledInvitation) {
    // With config_minigames disabled, the claims expected below must come about without its
    // schedule.
    SeedConfig(
        R"({"config_change_c1_data": {"economyVariant": true}, "config_minigames": {"enable": false, "countdown": 20,
        "disappear_countdown": 30, "minigames": [{"name": "Conference", "count": 3}, {"name": "Photoshoot", "count": 2}]}})");
    Start();
    PlayUntil([] { return game::Hub().RoomManager().AwaitedMinigame() == 0; });
    EXPECT_EQ(State().GetMilestone(), 0);
    PlayUntil([] { return State().RevealViewed("C1"); });

    ExpectEvents({"conference_claim_total", "reply_to_chat_tap"});
    // ExpectEvents is content with one occurrence, so the second photoshoot has to be counted
    // here.
    EXPECT_GE(Events("photoshoot_claim_total").size(), 2U);
    for (const auto& row : game::MainDatabase::GetStories("C1"))
        EXPECT_TRUE(State().IsTutorialIDViewed(row->ID())) << row->ID() << " never played";
}

// Missions pay for a first epic during the first chapter, and for a package of the shop as well during the second.
TEST_F(WholeGame, AllThreeCustomersAreFinishedFromAnEmptyFolderAtTheirPace) {
    Start();
    const int epic = player::CheapestEpicLevel();
    const int package = player::CheapestShopPackage();
    // CheapestShopPackage gives 0 for an empty shop, which would quietly reduce the later
    // thresholds to the price of the epic.
    ASSERT_GT(package, 0);
    double began = options.now;
    for (const auto& [customer, fewestMinutes, mostMinutes, gems] :
         {std::tuple{"C1", 20, 30, epic}, {"C2", 40, 60, epic + package}, {"C3", 70, 110, epic + package}}) {
        // Stops the loop when a customer is not finished, or the next ones would be timed from a
        // game that is stuck.
        ASSERT_NO_FATAL_FAILURE(PlayUntil([id = customer] { return State().RevealViewed(id); }));
        // The exchange yields the old start and stores the present as the next one, so each
        // customer is timed alone: ends at 1500 and 4500 seconds after the start give 25 and then
        // 50 minutes.
        const double minutes = (driver->Now() - std::exchange(began, driver->Now())) / 60;
        EXPECT_TRUE(minutes >= fewestMinutes && minutes <= mostMinutes) << customer << " took " << minutes;
        EXPECT_GE(player::GemsEarned(), gems) << "the missions of " << customer << " pay too little";
    }
    EXPECT_EQ(State().userProperties.CustomerComplete, 3);
    for (const char* customer : {"C1", "C2", "C3"}) EXPECT_TRUE(State().IsTutorialViewed(customer)) << customer;
}

TEST_F(WholeGame, APlayerWithALongNameWhoTakesEveryOfferButNoVideoGetsEachPlainReward) {
    SeedConfig(R"({"config_trivia": {"enable": true, "right": 10, "wrong": 1, "type": "B", "countdown": 15}})");
    Start();
    const std::string widest(16, 'W');  // as long as the field takes
    // Offers are taken but rewards are not doubled, so the plain claims must occur and their
    // "_ads" twins must not. PlayUntil also reports any label that had to shorten the long name.
    PlayUntil([] { return State().RevealViewed("C1"); }, {.takesOffers = true, .name = widest});
    EXPECT_EQ(State().MyName, widest);

    ExpectEvents({"trivia_claim", "conference_claim_total", "photoshoot_claim_total", "reply_to_chat_claim"});
    for (const char* doubled :
         {"trivia_claim_ads", "conference_claim_ads", "photoshoot_claim_ads", "reply_to_chat_claim_ads"})
        EXPECT_TRUE(Events(doubled).empty()) << doubled;
}

// The minigames and offers of a finished room keep coming, and would keep such a player busy there for good.
TEST_F(WholeGame, APlayerTakenBackToAFinishedCustomerGoesOnToTheNext) {
    Start();
    PlayUntil([] { return State().RevealViewed("C1"); });
    PlayUntil([] { return State().Customer == "C2" && game::Hub().RoomManager().IsRoomLoaded(); });
    game::Hub().RoomManager().StoryChanged("C1");
    // Gives the change of story time to take effect. While Customer still reads "C2", the
    // condition of the next PlayUntil would hold at once and prove nothing.
    Step(3);
    PlayUntil([] { return State().Customer == "C2"; }, {.takesOffers = true, .doublesRewards = true});
}

TEST_F(WholeGame, APlayerWhoTakesEveryOfferGetsEachOfThem) {
    SeedConfig(R"({"config_trivia": {"enable": true, "right": 10, "wrong": 1, "type": "B", "countdown": 15},
                   "config_ads": {"isPrePopup": true}})");
    // Set before Start, like the configuration. The check for shortened texts thus also covers a
    // tall screen, 1260 / 540 or about 2.3 times as high as it is wide.
    options.size = {540, 1260};
    Start();
    PlayUntil([] { return State().RevealViewed("C1"); }, {.takesOffers = true, .doublesRewards = true});

    ExpectEvents({"offer_rw_random_claim", "offer_rw_x2_claim", "donate_claim", "trivia_claim_ads",
                  "conference_claim_ads", "photoshoot_claim_ads", "reply_to_chat_claim_ads", "offer_rw_task_claim",
                  "mission_claim"});
    for (const char* plain : {"trivia_claim", "reply_to_chat_claim"}) EXPECT_TRUE(Events(plain).empty()) << plain;
    EXPECT_GT(State().Procession.Gem, 0);
}

}  // namespace
