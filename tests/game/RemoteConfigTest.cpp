/*
 * Starts the game against a local HTTP server, a seeded configuration or no server, and checks
 * which values it ends up using. A start first reports the configuration it already has, and an
 * online answer brings a second report. The log of reports grows across the starts of one test, so
 * the expected lists cover all of them. Routes are added before the server starts, and the server
 * has to run before the game does, because the game takes its addresses from the options.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "game/content/DatabaseManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameProfileManager.h"
#include "game/economy/ExchangeDatabase.h"
#include "game/room/RoomManager.h"
#include "game/services/ATTManager.h"
#include "game/services/GameAdsManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/HeadMenu.h"
#include "game/ui/MenuManager.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class RemoteConfigTest : public test::GameFixture {
protected:
    // Destroying a thread that is still joinable ends the program, so the server is stopped even
    // when a test has failed halfway.
    ~RemoteConfigTest() override { StopServer(); }

    void Serve(const std::string& path, const std::string& body) {
        server.Get(path,
                   [body](const httplib::Request&, httplib::Response& out) { out.set_content(body, "text/plain"); });
    }
    void StartServer() {
        // Binding first gives the free port that the addresses need, before the thread begins to
        // listen.
        const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        options.configUrl = base + "/config";
        options.contentUrl = base + "/content";
        _listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void StopServer() {
        driver.reset();  // or the server would wait for its idle connections
        server.stop();
        // A test may already have stopped the server by itself. The destructor then comes here a
        // second time and finds nothing to join.
        if (_listening.joinable()) _listening.join();
    }

    // The first chapter, with its customer renamed.
    static std::string ChapterOf(const std::string& name) {
        // The quotes are part of the search, so only the whole string "Nora" is replaced and
        // longer texts that mention her stay as they are.
        return engine::ReplaceAll(*platform::ReadFile(MAKEOVER_SOURCE_DIR "/assets/texts/C1_B.json"), "\"Nora\"",
                                  "\"" + name + "\"");
    }
    static std::string FirstName() { return MainDatabase::GetInfo("C1")->Name(); }
    static GameConfigManager& Config() { return Hub().GameConfigManager(); }

    // Each report names the variant that it carried.
    std::vector<std::string> Reports() const {
        std::vector<std::string> variants;
        for (const engine::Json& event : Events("economy_database_update"))
            variants.push_back(event["item_new"].Text());
        return variants;
    }

    // What the managers make of the configuration, as far as they tell.
    static std::string Settings() {
        const GameAdsManager& ads = Hub().GameAdsManager();
        const MenuManager& menu = Hub().MenuManager();
        // One string holds everything, so two starts can be compared in a single check and a
        // difference shows up in the failure text. Of the random message only its presence is
        // noted, since the text could differ from start to start.
        std::string settings = fmt::format(
            "fps {} cheat {} event {} {} variant {} pause {} att {} tutorial {} popup {} {} ads {} {} {} {} {} {} {} "
            "{}",
            engine::TheDevice().display.targetFrameRate, Hub().IsCheatEnable(),
            Hub().GameEventManager().ShowOptionEvent("C1"), Hub().GameEventManager().GetCharacter(),
            Hub().DatabaseManager().EconomyVariant(), RoomManager::MilestonePause(), Hub().ATTManager().VersionToShow(),
            Hub().GameTutorialManager().EnableNewTutorial(), menu.PopupHideDelayTime(), menu.EnableCountdownPopupHide(),
            ads.RWRandomShowCountDown(), ads.X2OfferAmount(), ads.RWAutoTapDelta(), ads.RWAutoTapTarget(),
            ads.AutoTapPerSecond(), ads.AutoTapOfferAmount(), ads.ISReward(), ads.GetRandomMessage().has_value());
        for (const ExchangeItemSet& item : Hub().ExchangeDatabase().GetListExchangeItemSet())
            settings += fmt::format(" [{} {} {} {} {} {}]", item.PackageID, item.Icon, item.Display, item.Price,
                                    item.Value, item.Label);
        for (const CrossPromotionItemSet& game : menu.headMenu->GetCrossPromotionItemSet())
            settings +=
                fmt::format(" [{} {} {} {} {}]", game.Name, game.Description, game.UrlAndroid, game.UrliOS, game.Icon);
        return settings;
    }

    httplib::Server server;

private:
    std::thread _listening;
};

TEST_F(RemoteConfigTest, WithoutAServerTheOfflineReportStillStartsTheGame) {
    Start();
    EXPECT_THAT(Reports(), ElementsAre("B"));
    ASSERT_EQ(Events("game_start").size(), 1U);
    EXPECT_EQ(Events("game_start")[0]["money"].Number(), 100);
    EXPECT_FALSE(Hub().IsCheatEnable());
}

TEST_F(RemoteConfigTest, TheOnlineReportComesSecondAndItsValuesOutliveTheServer) {
    WriteFile("C1_X.json", ChapterOf("Xenia"));
    // The first group arrives as a string that itself contains JSON, the second as a plain object,
    // and both have to be understood. The cheat value is a list of versions that ends with the
    // running one, which is what turns cheats on.
    Serve("/config", R"({"config_database": "{\"economyVariant\": \"X\"}",
        "config_game": {"fps": 30, "cheat": "0.1,)" +
                         std::string(platform::AppVersion()) + "\"}}");
    StartServer();
    Start();
    // B is the offline report and X the online one. The game must not start twice over it, hence
    // the single game_start.
    EXPECT_THAT(Reports(), ElementsAre("B", "X"));
    EXPECT_EQ(Events("game_start").size(), 1U);
    EXPECT_EQ(FirstName(), "Xenia");

    // Stopping also discards the running game. The next start still has the old addresses, but
    // nobody answers there, so its only report is the third entry, an X from what was kept.
    StopServer();
    Start();
    EXPECT_THAT(Reports(), ElementsAre("B", "X", "X"));
    EXPECT_EQ(FirstName(), "Xenia");
    EXPECT_EQ(engine::TheDevice().display.targetFrameRate, 30);
    EXPECT_TRUE(Hub().IsCheatEnable());
}

TEST_F(RemoteConfigTest, AnOptionIsDrawnOnceAndOverridesSingleFields) {
    Serve("/config", R"({"config_trivia": {"right": 20}, "config_ab": [{"id": "t", "first_version": "0.1",
        "percentUser": 100, "options": [{"name": "A", "weight": 50, "data": {"config_trivia.right": 1}},
                                        {"name": "B", "weight": 50, "data": {"config_trivia.right": 2}}]}]})");
    StartServer();
    // The log and the stored choice last through all four starts. The total stays at one event
    // although the seed changes, so the option drawn at the first start is kept and not drawn
    // again.
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
        Start();
        EXPECT_EQ(Events("A").size() + Events("B").size(), 1U);
        // The option replaces the served 20 with 1 or 2, depending on which of the two events was
        // logged.
        EXPECT_EQ(Config().GetConfigValueFloat("config_trivia", "right", 10, false), Events("A").empty() ? 2 : 1);
    }
    // The default of 5 counts only when the whole group is absent. A field missing from a group
    // that exists reads as 0.
    EXPECT_EQ(Config().GetConfigValueFloat("config_trivia", "wrong", 5, false), 0);
    EXPECT_EQ(Config().GetConfigValueFloat("config_absent", "wrong", 5, false), 5);
}

TEST_F(RemoteConfigTest, ADownloadReplacesAChapterOnlyWhenItIsPlayable) {
    // One answer for each start, in this order. After "Fresh" has been played, a web page or an
    // empty answer leads back to the built-in Nora, not to the earlier download.
    const std::vector<std::string> answers{ChapterOf("Fresh"), "<html>Hotel login</html>", ""};
    // The handler counts on a thread of the server while the test reads the number on its own.
    std::atomic<size_t> asked = 0;
    server.Get(
        "/content/" + std::string(platform::AppVersion()) + "/C1.json",
        [&](const httplib::Request&, httplib::Response& out) { out.set_content(answers.at(asked++), "text/plain"); });
    StartServer();
    for (const char* name : {"Fresh", "Nora", "Nora"}) {
        Start();
        EXPECT_EQ(FirstName(), name);
    }
    EXPECT_EQ(asked, 3U);
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersHoldsNothingUp) {
    std::promise<void> release;
    // The server stores its handlers as copyable functions. A plain future can only be moved, so
    // the shared kind is captured.
    server.Get(".*",
               [held = release.get_future().share()](const httplib::Request&, httplib::Response&) { held.wait(); });
    StartServer();
    // The held requests cannot finish before the end of the test, so the start must not wait for
    // them.
    options.waitForRequests = false;
    Start();
    EXPECT_TRUE(Hub().RoomManager().IsRoomLoaded());
    EXPECT_THAT(Reports(), ElementsAre("B"));
    // Lets the held handlers return, because the server waits for them when it shuts down.
    release.set_value();
}

TEST_F(RemoteConfigTest, AServerThatSendsWithoutEndIsCutOffAndChangesNothing) {
    server.Get(".*", [](const httplib::Request&, httplib::Response& out) {
        out.set_chunked_content_provider("application/json", [](size_t sent, httplib::DataSink& sink) {
            // The first chunk already carries fps 30 and 64 KiB pieces of one unfinished string
            // follow without end. Had the game used the part it received, the frame rate below
            // would be 30. The write fails once the game hangs up, and that ends the sending.
            const std::string chunk = sent == 0 ? R"({"config_game": {"fps": 30}, "more": ")" : std::string(65536, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    StartServer();
    Start();
    EXPECT_TRUE(Hub().RoomManager().IsRoomLoaded());
    EXPECT_THAT(Reports(), ElementsAre("B"));
    EXPECT_EQ(FirstName(), "Nora");
    EXPECT_NE(engine::TheDevice().display.targetFrameRate, 30);
}

TEST_F(RemoteConfigTest, AVariantThatIsUnsafeOrHasNoTextChangesNothing) {
    // The text for this variant does exist, so it must be the name with the dot that gets refused.
    // "Nowhere" is the opposite case, a plain name without a text.
    WriteFile("C1_a.b.json", ChapterOf("Smuggled"));
    Start();
    for (const char* variant : {"a.b", "B/../C1_Special", "", "Nowhere"})
        EXPECT_FALSE(Hub().DatabaseManager().CheckEconomyVariant(variant)) << variant;
    EXPECT_EQ(Hub().DatabaseManager().EconomyVariant(), "B");
    EXPECT_EQ(FirstName(), "Nora");
}

TEST_F(RemoteConfigTest, TheAlternativeFirstChapterHoldsUntilAnOnlineReportEndsIt) {
    WriteFile("C1_Special.json", ChapterOf("Special"));
    const auto play = [&] {
        Start();
        return FirstName() + " pauses at " + std::to_string(RoomManager::MilestonePause());
    };
    SeedConfig(R"({"config_change_c1_data": {"economyVariant": true}})");
    EXPECT_EQ(play(), "Special pauses at 0");
    // Without an address there is no online report, and the alternative chapter stays.
    options.configUrl.clear();
    EXPECT_EQ(play(), "Special pauses at 0");
    // An empty configuration still counts as an online report. It no longer asks for the
    // alternative, so Nora and the pause of 1 return.
    SeedConfig("{}");
    EXPECT_EQ(play(), "Nora pauses at 1");
}

TEST_F(RemoteConfigTest, TheSampleConfigurationHoldsTheBuiltInValues) {
    Start();
    const std::string builtIn = Settings();
    SeedConfig(*platform::ReadFile(MAKEOVER_SOURCE_DIR "/docs/sample-config.json"));
    Start();
    // The first start gives one report and the second gives two, offline and online. Without this
    // check the comparison would also pass if the sample had never been read.
    ASSERT_THAT(Reports(), ElementsAre("B", "B", "B"));
    EXPECT_EQ(Settings(), builtIn);
}

TEST_F(RemoteConfigTest, ValuesOfTheWrongShapeDoNotKeepTheReportFromAnyone) {
    const auto sample = engine::Json::Parse(*platform::ReadFile(MAKEOVER_SOURCE_DIR "/docs/sample-config.json"));
    ASSERT_GE(sample.Size(), 18U);
    // Writes the members of an object again with other values. Each one ends in a comma, so the
    // caller has to add a last member to get valid JSON.
    const auto withEachMember = [](const engine::Json& object,
                                   const std::function<std::string(const engine::Json&)>& value) {
        std::string members;
        for (const auto& [key, node] : object.Members()) members += "\"" + key + "\": " + value(node) + ", ";
        return members;
    };
    SeedSave(R"({"Users": [{"Name": "C1", "Milestone": 1, "TutorialViewed": ["All"]}]})");
    for (std::string junk : {"0", "-1", "1e300", "true", "\"{\"", "[1, [], {}]", "{\"a\": null}"}) {
        for (const bool inFields : {false, true}) {
            const auto spoil = [&](const engine::Json& node) {
                // With the junk 0, a group becomes either 0 itself or an object whose fields are
                // all 0.
                return inFields ? "{" + withEachMember(node, [&](const auto&) { return junk; }) + "\"x\": 0}" : junk;
            };
            // The valid event group comes last and shows that the report still got through: C3 is
            // on its list and C2 is not.
            SeedConfig("{" + withEachMember(sample, spoil) +
                       R"("config_game_event": {"enable": true, "character": "C1,C3"}})");
            // Clears the file before the start, so that nothing left there by the previous round
            // can take part in this one.
            WriteFile("remote-config.json", "{}");
            Start(3600);
            Step(10);
            driver->Away(600);
            EXPECT_TRUE(Hub().GameEventManager().ShowOptionEvent("C3")) << junk;
            EXPECT_FALSE(Hub().GameEventManager().ShowOptionEvent("C2")) << junk;
            EXPECT_GT(engine::TheDevice().display.targetFrameRate, 0) << junk;
        }
    }
}

TEST_F(RemoteConfigTest, ASlowPhoneGetsTheConfiguredResolution) {
    SeedConfig(R"({"config_profile": {"lowFPS": 25}})");
    Start();
    // This has to follow Start, which creates the driver whose device is changed here.
    driver->Senses().system.info.isAndroid = true;
    // With the limit set to 25, a rate of 24.5 gives the lowest scale and 25.5 the middle one.
    // Full resolution returns by 40.5.
    for (const auto& [fps, scale] : {std::pair{24.5, 0.6f}, {25.5, 0.8f}, {40.5, 1.0f}}) {
        // Fifty frames last about two seconds at the lowest rate, enough for the measured rate to
        // leave the previous one behind.
        for (int frame = 0; frame < 50; ++frame) {
            driver->Senses().clock.Advance(1 / fps);
            driver->World().Step();
        }
        Hub().GameProfileManager().UpdateFpsProfile();
        EXPECT_FLOAT_EQ(engine::TheDevice().display.resolutionScale, scale);
    }
}

}  // namespace
}  // namespace game
