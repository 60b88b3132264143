/*
 * Types into the debug menu and taps its buttons, checking that bad entries change nothing, and
 * that links and downloads stay within their bounds. The download test runs a local HTTP server on
 * a second thread and points the game's content address at it. What was stored, logged or opened
 * afterwards is compared with what should have been.
 */
#include <httplib.h>

#include <thread>

#include "StoryFixture.h"
#include "engine/ui/InputField.h"
#include "game/services/CheatPopupMenu.h"

namespace {

class CheatMenu : public test::StoryFixture {
protected:
    void Open() {
        StartWithoutStory();
        Menus().DisplayCheatPopup();
        Step(0.8);
    }
    void Enter(const std::string& text, const std::string& button) {
        Menus().cheatPopup->m_inputField->SetText(text);
        Tap(button, 0.2);
    }
};

TEST_F(CheatMenu, TakesOnlyNumbersAndCustomersThatExist) {
    Open();
    AddGuest("C7", "{}");
    State().SetReady(false);  // no idle income
    const double money = State().GetMoney();
    // Covers no number at all, numbers that are not finite or overflow to infinity, a customer who
    // is absent, and one written as a path.
    for (const char* entry : {"", "lots", "nan", "inf", "1e999", "C9", "C1/../C2"}) {
        Enter(entry, "AddMoney");
        Enter(entry, "AddGem");
    }
    // C4 is not among the guests, so the game stays with C1.
    Tap("ToC4");
    EXPECT_EQ(State().Customer, "C1");
    EXPECT_EQ(State().Users.size(), 1U);
    EXPECT_EQ(State().GetMoney(), money);
    EXPECT_EQ(State().Procession.Gem, 0);

    Enter("1,234.5", "AddMoney");
    EXPECT_EQ(State().GetMoney(), money + 1234.5);
    // Added twice, so that the reset has to return to exactly 0 even from more than the largest
    // single amount.
    Tap("AddMaxMoney");
    Tap("AddMaxMoney");
    Tap("ResetMoney");
    EXPECT_EQ(State().GetMoney(), 0);
    // The field takes a customer's name as well as a number: C7 was added above, so the game moves
    // there and the menu goes away.
    Enter("C7", "AddMoney");
    EXPECT_EQ(State().Customer, "C7");
    EXPECT_FALSE(Control("AddMoney"));
}

TEST_F(CheatMenu, SyncsOnlyPlayableChaptersFromBelowTheContentLocation) {
    const std::string chapter = ChapterWith(R"({"S9": {"Text": "synced"}})");
    // Counted on the server's thread and read on the test's, hence atomic.
    std::atomic<int> strayRequests = 0;
    httplib::Server server;
    server.Get("/content/B/C1.json", [&](const auto&, auto& answer) { answer.set_content(chapter, "text/json"); });
    server.Get("/content/B/C2.json", [](const auto&, auto& answer) { answer.set_content("<html>", "text/html"); });
    server.Get(".*secret.*", [&](const auto&, auto&) { ++strayRequests; });
    // The system picks a free port, which is known only after binding, and the address must be set
    // before the game starts.
    options.contentUrl = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/content/";
    // Declared after the server, so it is joined before the server goes. The join ends only once
    // the server has been stopped.
    const std::jthread serving([&] { server.listen_after_bind(); });
    Open();

    // Each entry tries to leave the content folder or to change the address; the handler for
    // "secret" would count any that got through.
    for (const char* entry : {"../secret", "%2e%2e/secret", "/secret", "secret?", "B/../../secret"})
        Enter(entry, "EconomySync");
    Enter("B", "EconomySync");
    server.stop();
    EXPECT_EQ(strayRequests, 0);
    EXPECT_TRUE(Sees("B/C1.json is downloaded"));
    EXPECT_EQ(ReadFile("C1_B.json"), chapter);
    // The server answers C2 with a page instead of a chapter, so nothing is stored for it.
    EXPECT_EQ(ReadFile("C2_B.json"), "");
}

using CrossPromotion = test::StoryFixture;

TEST_F(CrossPromotion, OpensOnlyWebAndStoreLinks) {
    SeedConfig(R"({"config_cross_promotion": {"cross_promotion": [
        {"name": "Shady", "urlAndroid": "file:///bin/sh"},
        {"name": "Fine", "urlAndroid": "market://details?id=fine"},
        {"name": "Third", "urlAndroid": "https://example.com"}]}})");
    StartWithoutStory();
    Menus().DisplaySettingMenu();
    Step(0.8);
    // The first place holds Shady, whose file link is neither opened nor logged. There are just
    // two places, so Third does not show.
    Tap("FirstGame/Install");
    Tap("SecondGame/Install");
    EXPECT_FALSE(Sees("Third"));
    EXPECT_EQ(driver->Senses().system.links, std::vector<std::string>{"market://details?id=fine"});
    ASSERT_EQ(Events("cross_install").size(), 1U);
    EXPECT_EQ(Events("cross_install")[0]["name"].Text(), "Fine");
}

}  // namespace
