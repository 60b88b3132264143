/*
 * Opens the mission, epic and shop popups and checks what their buttons pay, cost and show. The
 * tests set the gem count or a mission's progress directly, open a popup through the menu manager,
 * tap by row name, and read the gems, the levels and the visible texts. The tests of a purchase
 * stop one gem short first, so that the exact price is what is tested. Colours and boxes are read
 * from the scene itself, as a look at the controls does not tell them.
 */
#include "StoryFixture.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/ScrollView.h"
#include "game/content/EpicDatabase.h"
#include "game/content/MissionDatabase.h"
#include "game/ui/MissingGemsHint.h"

namespace {

class GemPopups : public test::StoryFixture {
protected:
    static int Gems() { return State().Procession.Gem; }
    // Takes the display method as a pointer to member, so one helper opens any of the popups and
    // then gives it time to settle.
    void Open(void (game::MenuManager::*display)()) {
        (Menus().*display)();
        Step(0.8);
    }
    // Where the object shows on screen, in the space of the labels of engine::Look::Take.
    static engine::Box ShownBox(const engine::Object& object) {
        // Stays empty when the object is not drawn, which a caller has to check before it compares
        // boxes.
        engine::Box shown;
        engine::WalkInterface(engine::WalkPurpose::Drawing, [&](const engine::Visit& visit) {
            if (visit.object == &object) shown = visit.ShownBox();
        });
        return shown;
    }
    // Compares the colour shown with the button's disabled one, as the button may look disabled
    // and still take clicks. The popup and the row must exist, since the finds are used unchecked.
    static bool LooksDisabled(const std::string& popup, const std::string& row) {
        const auto& button = *engine::Find(popup)->FindBelow(row)->Child("Buy")->Get<engine::Button>();
        return button.face->ShownColor() == button.disabledColor;
    }
};

TEST_F(GemPopups, AMissionPaysEachLevelOnceAndThenIsDone) {
    StartWithoutStory();
    const auto mission = game::MissionDatabase::Get().front();
    const std::string id = mission->GetInfo().ID();
    Open(&game::MenuManager::DisplayMissionPopup);
    // Nothing has been done for the mission yet, so the claim pays nothing.
    Tap(id + "/Claim");
    EXPECT_EQ(Gems(), 0);

    int paid = 0;
    for (int level = 0; level < mission->GetInfo().MaxLevel(); ++level) {
        const int target = static_cast<int>(mission->GetCostDatabase(level));
        // Puts the count right on the goal instead of playing for it; the popup is then closed and
        // opened again to show it.
        State().userProperties.ResetMissionProcessTimes(id, target);
        engine::Find("Missions")->SetActive(false);
        Open(&game::MenuManager::DisplayMissionPopup);
        EXPECT_TRUE(Sees(std::to_string(target) + "/" + std::to_string(target)));
        EXPECT_FALSE(Sees("[times]"));
        driver->Tap(Control(id + "/Claim")->at);
        // A quick second tap, in case the button is still there, must not pay the same level
        // twice.
        if (const auto again = Control(id + "/Claim")) driver->Tap(again->at);
        paid += static_cast<int>(mission->GetIncomeDatabase(level));
        EXPECT_EQ(Gems(), paid) << level;
    }
    // After the last level the row shows that it is done and no longer offers a claim.
    EXPECT_TRUE(Control(id + "/Done"));
    EXPECT_FALSE(Control(id + "/Claim"));
}

// The rules keep counting past the goal; a mission that does not reset starts its next level from that count.
TEST_F(GemPopups, AMissionPastItsGoalReadsAsFullAndKeepsItsCount) {
    StartWithoutStory();
    const auto mission = game::MissionDatabase::Get().front();
    const std::string id = mission->GetInfo().ID();
    const int target = static_cast<int>(mission->GetCostDatabase(0));
    State().userProperties.ResetMissionProcessTimes(id, target + 22);
    Open(&game::MenuManager::DisplayMissionPopup);
    const std::string full = std::to_string(target) + "/" + std::to_string(target);
    EXPECT_TRUE(Sees(full));
    // Only the text stops at the goal. The count behind it keeps the extra 22, as the next line
    // checks.
    EXPECT_FALSE(Sees(std::to_string(target + 22) + "/" + std::to_string(target)));
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes(id), target + 22);
    ASSERT_TRUE(Control(id + "/Claim"));
    EXPECT_TRUE(Control(id + "/Claim")->enabled);
}

// Its goal cannot be reached while trivia is off, as it is by default; switched on, it comes back with its count.
TEST_F(GemPopups, TheTriviaMissionIsOfferedOnlyWhileTriviaIsOn) {
    // Starts the game with trivia off or on and returns whether the mission is listed and whether
    // the button wears its badge. The popup is closed again, which leaves the scene ready for
    // further steps.
    const auto triviaMission = [&](bool triviaOn) {
        if (triviaOn) SeedConfig(R"({"config_trivia": {"enable": true}})");
        Start();
        Step(1);
        const bool badge = engine::IsActive(engine::Find("MissionButton/Badge"));
        Open(&game::MenuManager::DisplayMissionPopup);
        const engine::Object* row = engine::Find("Missions")->FindBelow("M10");
        // A row may be absent or merely hidden; both count as not listed.
        const bool listed = row && row->ActiveInScene();
        Tap("Missions/Card/Close");
        return std::pair{listed, badge};
    };
    SeedStory("{}");
    // Two correct answers are already saved, so a single one more reaches the goal of 3.
    SeedSave(R"({"userProperties": {"Missions": [{"ID": "M10", "Level": 0, "ProcessTimes": 2}]}})");
    EXPECT_EQ(triviaMission(false), std::pair(false, false));
    State().userProperties.IncreaseCorrectTriviaTimes(1);  // reaches its goal, as the debug menu may make it
    Step(0.1);
    EXPECT_FALSE(Sees("MISSION COMPLETE"));
    Step(4);  // saved

    // The restart reads the saved count of 3, so the mission comes back ready to be claimed, and
    // the badge shows it.
    EXPECT_EQ(triviaMission(true), std::pair(true, true));
    EXPECT_EQ(State().userProperties.GetMissionProcessTimes("M10"), 3) << "the count was kept";
    Open(&game::MenuManager::DisplayMissionPopup);
    engine::Find("Missions")->GetBelow<engine::ScrollView>()->SetNormalizedPosition(1);  // down to the last row
    Step(0.2);
    Tap("M10/Claim");
    EXPECT_EQ(Gems(), static_cast<int>(game::MissionDatabase::Get("M10")->GetIncomeDatabase(0)));
}

TEST_F(GemPopups, ClosingTheMissionsWithEnoughGemsLeadsToTheFirstEpicOnce) {
    StartWithoutStory();
    // Opens and closes the missions and tells whether the tutorial started on closing.
    const auto visitMissions = [&] {
        Open(&game::MenuManager::DisplayMissionPopup);
        Tap("Missions/Card/Close");
        return Director().IsTutorialShowing();
    };
    EXPECT_FALSE(visitMissions());
    Menus().AddGem(100'000);
    EXPECT_TRUE(visitMissions());
    Tap("EpicButton");
    Tap("E1/Buy");
    EXPECT_EQ(State().GetEpicLevel("E1"), 1);
    Tap("Epics/Card/Close");
    // Plenty of gems may be left, but with the first epic bought the tutorial does not come again.
    EXPECT_FALSE(visitMissions());
}

TEST_F(GemPopups, AnEpicCostsItsPriceUpToItsLastLevel) {
    StartWithoutStory();
    const auto epic = game::EpicDatabase::Get("E1");
    Open(&game::MenuManager::DisplayEpicUpgradePopup);
    // The price is looked up by the level being bought. MaxLevel counts level 0 as well, so the
    // last purchase is for MaxLevel - 1.
    for (int level = 1; level < epic->GetInfo().MaxLevel(); ++level) {
        // Every round starts at 0 gems, since the purchase before took them all. One gem below the
        // price must change nothing, and the single gem added next must be enough.
        Menus().AddGem(static_cast<int>(epic->GetCostDatabase(level)) - 1);
        Tap("E1/Buy", 0.1);
        EXPECT_EQ(State().GetEpicLevel("E1"), level - 1);
        Menus().AddGem(1);
        Tap("E1/Buy", 0.1);
        EXPECT_EQ(State().GetEpicLevel("E1"), level);
        EXPECT_EQ(Gems(), 0);
    }
    EXPECT_FALSE(Control("E1/Buy"));

    Tap("Epics/Card/Close");
    // The popup is closed for the reset and opened again, so its rows are drawn from the new
    // state.
    State().Reset();
    Open(&game::MenuManager::DisplayEpicUpgradePopup);
    ASSERT_TRUE(Control("E1/Buy")) << "a reset takes the levels away";
    EXPECT_TRUE(Control("E1/Buy")->enabled);
}

// The button greys while the gems fall short, yet a click on it still counts; every gem change redraws it.
TEST_F(GemPopups, AnEpicTooDearLooksDisabledButStillTakesTheClick) {
    StartWithoutStory();
    Open(&game::MenuManager::DisplayEpicUpgradePopup);
    const auto looksDisabled = [](const std::string& epic) { return LooksDisabled("Epics", epic); };
    const auto price = [](const std::string& epic) {
        // Index 1 is the price of the first level.
        return static_cast<int>(game::EpicDatabase::Get(epic)->GetCostDatabase(1));
    };
    EXPECT_TRUE(looksDisabled("E1"));
    ASSERT_TRUE(Control("E1/Buy")->enabled);
    Tap("E1/Buy", 0.1);
    EXPECT_EQ(State().GetEpicLevel("E1"), 0);
    // The tap is logged although nothing was bought.
    EXPECT_EQ(Events("epic_upgrade").size(), 1U);
    EXPECT_TRUE(Sees(game::MissingGemsHint::Words(price("E1")))) << "the tap says what is missing";

    // Enough for either epic alone but one short of both. Buying E1 leaves the price of E4 less
    // one, which must grey E4 without the popup being opened again.
    Menus().AddGem(price("E1") + price("E4") - 1);
    EXPECT_FALSE(looksDisabled("E1"));
    EXPECT_FALSE(looksDisabled("E4"));
    Tap("E1/Buy", 0.1);
    EXPECT_EQ(State().GetEpicLevel("E1"), 1);
    EXPECT_TRUE(looksDisabled("E4")) << "one gem short after the other purchase";
}

// As the epics do: a package out of reach greys, and a tap on it says how many gems are missing, for a moment.
TEST_F(GemPopups, TheShopGreysWhatTheGemsCannotBuyAndATapSaysWhatIsMissing) {
    SeedSave(R"({"Tasks": [{"ID": 1, "Customer": "C1", "Level": 3}], "Procession": {"Gem": 30}})");
    StartWithoutStory();
    Open(&game::MenuManager::DisplayHardCurrencyPopup);
    // With 30 gems even the cheapest package, at 100, is out of reach.
    for (const char* package : {"Package1", "Package2", "Package3", "Package4", "Package5"})
        EXPECT_TRUE(LooksDisabled("Shop", package)) << package;

    Tap("Package1/Buy", 0.1);
    EXPECT_TRUE(Sees("70 more gems to go!"));
    EXPECT_EQ(Gems(), 30);
    // The refused tap is logged like a purchase.
    EXPECT_EQ(Events("softcurrency_buy").size(), 1U);
    Step(1);
    EXPECT_FALSE(Sees("more gems to go")) << "it says so only for a moment";

    // Brings the gems to exactly 100, which is enough for the first package and not for the
    // second.
    Menus().AddGem(70);
    EXPECT_FALSE(LooksDisabled("Shop", "Package1"));
    EXPECT_TRUE(LooksDisabled("Shop", "Package2"));
    Tap("Package1/Buy", 0.1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Sees("more gems to go"));
    EXPECT_TRUE(LooksDisabled("Shop", "Package1")) << "the purchase took the gems";
}

// Wherever the tapped button is, at either shape of phone, the note stands over no words of the popup.
TEST_F(GemPopups, TheMissingGemsNoteCoversNothingToRead) {
    using Display = void (game::MenuManager::*)();
    const std::tuple<Display, std::string, std::vector<std::string>> popups[] = {
        {&game::MenuManager::DisplayHardCurrencyPopup,
         "Shop",
         {"Package1", "Package2", "Package3", "Package4", "Package5"}},
        {&game::MenuManager::DisplayEpicUpgradePopup, "Epics", {"E1", "E4", "E8", "E9"}}};
    for (const float height : {960.0f, 1260.0f}) {
        // The size is read at the start, so each height gets a game of its own.
        options.size = {540, height};
        // A single gem keeps every listed row too dear, so each tap brings up the note.
        SeedSave(R"({"Tasks": [{"ID": 1, "Customer": "C1", "Level": 3}], "Procession": {"Gem": 1}})");
        StartWithoutStory();
        for (const auto& [display, popup, rows] : popups) {
            Open(display);
            for (const std::string& row : rows) {
                Tap(row + "/Buy", 0.3);
                const engine::Object* note = engine::Find(popup + "/MissingGems/Bubble");
                ASSERT_TRUE(engine::IsActive(note)) << row;
                const engine::Box covered = ShownBox(*note);
                // An empty box would overlap nothing, and the checks below would pass without
                // testing anything.
                ASSERT_FALSE(engine::IsEmpty(covered)) << row;
                for (const auto& label : engine::Look::Take().texts) {  // in the space of the shown box
                    // The note's own words lie inside its box and do not count as covered.
                    if (label.path.starts_with(note->Path())) continue;
                    EXPECT_TRUE(engine::IsEmpty(engine::Intersection(covered, label.rect)))
                        << height << " " << row << " covers " << label.path << ": " << label.text;
                }
                // Lets the note fade before the next row is tapped, so that each one is measured
                // on its own.
                Step(1);
            }
            Tap(popup + "/Card/Close");
        }
    }
}

TEST_F(GemPopups, TheShopPaysSecondsOfIncomeForGems) {
    SeedSave(R"({"Tasks": [{"ID": 1, "Customer": "C1", "Level": 3}]})");
    // Both entries carry the same package ID, and only the first of them is shown.
    SeedConfig(R"({"config_product": {"exchange": [
        {"packageID": 7, "display": "a while", "price": 150.7, "value": 1000, "label": 9},
        {"packageID": 7, "display": "repeated", "price": 1, "value": 1}]}})");
    StartWithoutStory();
    const double income = State().TotalMoneyPerSecond();
    // Without an income, the payment below would be 0 and could not be told from none.
    ASSERT_GT(income, 0);
    Menus().AddGem(150);
    Open(&game::MenuManager::DisplayHardCurrencyPopup);
    EXPECT_TRUE(Sees("a while"));
    EXPECT_FALSE(Sees("repeated"));

    const double before = State().GetMoney();
    // No time passes after the tap, which keeps the idle income out of the sum.
    Tap("Package1/Buy", 0);
    EXPECT_EQ(Gems(), 150);
    Menus().AddGem(1);
    Tap("Package1/Buy", 0);
    // 150 gems fall short of 150.7, so the first tap buys nothing. With 151 the purchase goes
    // through and takes 150, leaving 1.
    EXPECT_EQ(Gems(), 1);
    // The package's value of 1000 is in seconds of income; the tolerance is one second's worth.
    EXPECT_NEAR(State().GetMoney() - before, 1000 * income, income);
    EXPECT_EQ(Events("softcurrency_buy").size(), 2U);
}

}  // namespace
