/*
 * Checks reading and writing of the save text directly, without starting a game. Text is read into
 * a fresh SaveData, whose constructor argument becomes its end time, and the fields or the
 * rewritten text are compared. Whatever is readable gets brought into range, while text that is no
 * complete save is refused as a whole.
 */
#include "game/core/SaveFormat.h"

#include <gtest/gtest.h>
#include <cmath>

#include "engine/base/Json.h"

namespace game {
namespace {

// The format is a promise to every save that is out there: keys, order and types.
constexpr const char* FullSave = R"({"FirstVersion": "0.9.1", "Progress": 2, "UpgradeSpeed": 1, "TaskDependency": false,
    "StoryDependency": false, "EndPlayTime": 63900000001.25, "StartPlayTime": 63800000000.5, "TotalPlayedTime": 0.1,
    "TotalMoneyEarned": 1.7976931348623157e308, "Customer": "C2", "MyName": "Zoë \"Z\"",
    "Tasks": [{"ID": 3, "Customer": "C1", "Level": 14, "Deco": 2, "Complete": true, "AdsPopup": true, "Cost": 1.5}],
    "Users": [{"Name": "C1", "TutorialViewed": ["S1", "All"], "RevealViewed": true, "Money": 1e21, "Milestone": 5}],
    "Epics": [{"ID": "E1", "Level": 2}], "Procession": {"Gem": 120, "TargetReviewVariable": 1},
    "userProperties": {"FullAdsShown": 1, "RWInstantIncomeShown": 2, "RWDoubleMoneyShown": 3, "RWDonateShown": 4,
        "PreAttShown": 5, "AttApproved": 6, "CustomerComplete": 7, "TaskMin": 8, "TaskMax": 9,
        "Missions": [{"ID": "M1", "Level": 1, "ProcessTimes": 40}]},
    "ABs": [{"ID": "t", "Name": "n"}], "_musicSetting": false, "_soundSetting": false, "_vibrationSetting": false,
    "IDAskedTrivias": ["1A"], "CountVideoAdsReady": 3, "CountFullAdsSuccess": 4})";

TEST(SaveFormat, WritesBackWhatItReadKeyForKey) {
    SaveData data(0);
    ASSERT_TRUE(ReadSave(FullSave, data));
    // Both sides go through the same parser and printer, so line breaks and the spelling of
    // numbers do not count, but keys, order and types do.
    EXPECT_EQ(engine::Json::Parse(WriteSave(data)).Dump(), engine::Json::Parse(FullSave).Dump());
    // The round trip would also pass if two counters were swapped both in reading and in writing.
    // This ties one key to its field.
    EXPECT_EQ(data.userProperties.RWDonateShown, 4);
}

TEST(SaveFormat, MissingKeysKeepTheNewGameAndMissingFieldsAreZero) {
    SaveData data(77);
    // "Later" is an unknown key and is ignored. Absent top-level keys keep what the constructor
    // set, whereas an entry in a list starts from zero.
    ASSERT_TRUE(ReadSave(R"({"Later": 1, "Users": [{"Name": "C2"}], "Tasks": [{"ID": 1}]})", data));
    EXPECT_EQ(data.EndPlayTime, 77);
    EXPECT_EQ(data.TotalMoneyEarned, 10);
    EXPECT_TRUE(data._musicSetting);
    EXPECT_EQ(data.Users.at(0).Money, 0);
    EXPECT_EQ(data.Tasks.at(0).Deco, 0);
}

TEST(SaveFormat, OddValuesAreBroughtIntoRange) {
    SaveData data(0);
    ASSERT_TRUE(ReadSave(R"({"UpgradeSpeed": 9, "_soundSetting": [], "Procession": 4, "Epics": {"ID": "E1"},
        "Users": [7, null, {"Name": "C1", "Money": "250", "Milestone": 1e99, "TutorialViewed": [{}, "S1"]}],
        "Tasks": [{"Level": -3, "Deco": 5}, {"Deco": -9, "Complete": true, "Cost": 1e300}]})",
                         data));
    // A speed of 9 falls back to 0 and is not cut to the nearest allowed value.
    EXPECT_EQ(data.UpgradeSpeed, 0);
    EXPECT_TRUE(data._soundSetting);
    EXPECT_TRUE(data.Epics.empty());
    // The 7 and the null are no users and are dropped, which moves C1 to the front. Her money is
    // accepted although it is a string.
    ASSERT_EQ(data.Users.size(), 1U);
    EXPECT_EQ(data.Users[0].Money, 250);
    EXPECT_LT(data.Users[0].Milestone, 1'000'000);
    EXPECT_EQ(data.Users[0].TutorialViewed, std::vector<std::string>{"S1"});
    EXPECT_EQ(data.Tasks.at(0).Level, 0);
    // The replacement for an impossible Deco depends on the task: 5 becomes -1 while it is open,
    // and -9 becomes 1 when it is complete.
    EXPECT_EQ(data.Tasks.at(0).Deco, -1);
    EXPECT_EQ(data.Tasks.at(1).Deco, 1);
    EXPECT_TRUE(std::isfinite(data.Tasks.at(1).Cost));
}

TEST(SaveFormat, RefusesWhatIsNoSave) {
    const std::string whole = FullSave;
    // The second text lacks only its closing brace. The last one nests so deeply that a parser
    // recursing without a limit would run out of stack.
    for (const std::string& text : {std::string(), whole.substr(0, whole.size() - 1), std::string("[]"),
                                    std::string("null"), std::string(100'000, '[')}) {
        SaveData data(0);
        EXPECT_FALSE(ReadSave(text, data)) << text.substr(0, 20);
        // The complete text names C2, so C1 shows that nothing of a refused save was taken over.
        EXPECT_EQ(data.Customer, "C1");
    }
}

}  // namespace
}  // namespace game
