/*
 * Loads one chapter from a JSON text and checks what the tables make of it: prices, lookups, story
 * triggers and photo shoot sets. The fixture loads the text as customer C1 before each test, and
 * the tests then query the tables through free functions. Later tests damage the text in one place
 * at a time, or put a second file beside the shipped one, to check that a bad load never replaces
 * good tables.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "engine/scene/Assets.h"
#include "game/content/MainDatabase.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using namespace MainDatabase;

// The rows stand out of order on purpose, 7 before 3 and S2 before S1, since several lookups go by
// the order of the text. It also mixes in odd values: a price in quotes, a fractional milestone
// and a huge comment count. The damage test replaces exact pieces of this text, so a change here
// may leave one of its replacements without effect.
constexpr const char* Text = R"({"info": {"ID": 2, "Name": "Nora"},
    "data": {
        "7": {"Task": "Lips", "Map": "Face", "Collect": "lips", "Catalogue": "Makeup", "Type": "Change",
              "_Cost": [40.5, "50.25", 70], "_Income": [1, 2], "_Setting": {"Unlock_Type": 1}},
        "3": {"Task": "Hat", "Map": "Face", "Catalogue": "Cloth", "Type": "Remove", "_Dependency": {"lips": 3}},
        "5": {"Catalogue": "Makeup", "Type": "Change", "Milestone": 1.9}},
    "story": {"S2": {"Intro": "2:7", "End": "Milestone:2", "Camera": 3, "tap_to_close": -1},
              "S1": {"Intro": "", "End": "Milestone:4"}},
    "milestone": {"0": {"TopView": "100:250", "MaxComment": 2000000000}, "1": {"TopView": "100"}},
    "minigames": {"1": {"Milestone": 0, "Makeup": ["Face:3:2:1", "Eyes:1"]}, "2": {"Milestone": 2}, "3": {"Milestone": 2}}})";

class ChapterTablesTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on empty tables.
    void SetUp() override { ASSERT_TRUE(LoadDatabase("C1", Text)); }

    // Asks for a set the given number of times and joins the ids, so "1231" means sets 1, 2, 3 and
    // then 1 again.
    static std::string TakeSets(int times, int milestone, bool active, bool force) {
        std::string ids;
        while (times-- > 0) ids += std::to_string(GetMinigameByMilestone("C1", milestone, active, force)->ID());
        return ids;
    }

    test::TestWorld run{test::TestWorld::Assets::Own};
};

TEST_F(ChapterTablesTest, PricesRunsOfLevels) {
    const DatasetRef task = Get("C1", 7);
    // Adds levels 0 and 1: 40.5 + 50.25 = 90.75, the second of them given as text.
    EXPECT_EQ(task->GetTotalCostDatabase(0, 2), 90.75);
    EXPECT_EQ(task->GetTotalCostDatabase(1, std::numeric_limits<int>::max()), 120);
    // Level 3 is past the three prices, so there is nothing to add.
    EXPECT_EQ(task->GetTotalCostDatabase(3, 1), 0);
    // Past its end, the income list goes on with its last value. A row without prices, below,
    // costs 0.
    EXPECT_EQ(task->GetIncomeDatabase(9), 2);
    EXPECT_EQ(Get("C1", 3)->GetCostDatabase(0), 0);
}

TEST_F(ChapterTablesTest, LooksRowsUpInTheOrderOfTheText) {
    // Rows 7 and 3 share this map; 7 wins because it comes first in the text.
    EXPECT_EQ(GetIDByMap("C1", "Face"), 7);
    // Row 3 depends on "lips", which row 7 collects, and the lookup leads back to that row's name.
    EXPECT_EQ(GetNameByCollect("C1", GetDependencyByCollect("C1", 3)->Get().at(0).first), "Lips");
    EXPECT_EQ(GetDataUnlockedByMilestone("C1", 0, "Makeup").size(), 1U);
    // Row 7 names no milestone and counts from 0. Row 5 gives 1.9, which is cut to 1, so it joins
    // here.
    EXPECT_EQ(GetDataUnlockedByMilestone("C1", 1, "Makeup").size(), 2U);
    const Infoset::Group first = GetInfo("C1")->GroupInfo().at(0).second;
    EXPECT_EQ(first.Milestone, "Cloth");
    EXPECT_EQ(first.Number, 2);

    EXPECT_EQ(GetMilestoneInfo("C1", 0)->TopView(), engine::Vec2(100, 250));
    EXPECT_LE(GetMilestoneInfo("C1", 0)->MaxComment(), 100);
    // A milestone of -1 asks for the last one.
    EXPECT_EQ(GetMilestoneInfo("C1", -1)->ID(), 1);
    EXPECT_EQ(GetMilestoneInfo("C7", 0), nullptr);

    // Loaded later but with the lower ID, C0 becomes the first customer: the ID decides, not the
    // order of loading.
    LoadDatabase("C0", engine::ReplaceAll(Text, "\"ID\": 2", "\"ID\": 1"));
    EXPECT_EQ(GetFirstCustomerInfo()->Customer(), "C0");
}

TEST_F(ChapterTablesTest, AnIntroTriggerWinsOverAnEnd) {
    const auto summary = [](const StoryRef& row) {
        const auto& when = row->Dependence();
        return std::tuple(when.TriggerType(), when.EventType(), when.EventValue(), when.TapToClose());
    };
    // This row, S2, has both an intro and an end, and the end is ignored. Its tap_to_close of -1
    // means a tap anywhere; S1 below has an empty intro and no such entry, so its end counts and
    // only the dialog takes the tap.
    EXPECT_EQ(summary(GetStories("C1").at(0)),
              std::tuple(StoryTrigger::Intro, StoryEvent::Task, 7, STORY_TAP::ANYWHERE));
    EXPECT_EQ(summary(GetStory("C1", "S1")),
              std::tuple(StoryTrigger::End, StoryEvent::Milestone, 4, STORY_TAP::DIALOG));
}

TEST_F(ChapterTablesTest, PhotoShootSetsComeInRounds) {
    EXPECT_EQ(GetMinigameByMilestone("C1", 0, false, false)->Makeup().size(), 1U);
    EXPECT_EQ(GetMinigameByMilestone("C1", -1, true, false), nullptr);
    // Forced, the choice covers all three sets whatever their milestone, and they come in turn
    // until the round starts again.
    EXPECT_EQ(TakeSets(4, 0, true, true), "1231");
    // Sets 2 and 3 both belong to milestone 2, but without the active flag the turn does not move
    // on, so 2 comes twice.
    EXPECT_EQ(TakeSets(2, 2, false, false), "22");
    // Only set 1 is open by milestone 1, which makes a round of one.
    EXPECT_EQ(TakeSets(3, 1, true, false), "111");
}

TEST_F(ChapterTablesTest, AnUnplayableTextLeavesTheTablesAlone) {
    const DatasetRef before = Get("C1", 7);
    // Each pair names a good piece of the text and what replaces it, so a refusal can be put down
    // to that one change. "07", for instance, would make a second row 7.
    const std::vector<std::pair<const char*, const char*>> damages{{Text, ""},
                                                                   {Text, "<html>Hotel login</html>"},
                                                                   {"\"data\"", "\"x\""},
                                                                   {"\"milestone\"", "\"x\""},
                                                                   {"\"5\":", "\"five\":"},
                                                                   {"\"5\":", "\"07\":"},
                                                                   {"Remove", "Paint"},
                                                                   {"40.5", "-1"},
                                                                   {"[1, 2]", "[1e308]"},
                                                                   {"\"Unlock_Type\": 1", "\"Unlock_Type\": 4"},
                                                                   {"1.9", "-1"},
                                                                   {"2:7", "task:7"},
                                                                   {"2:7", "9:7"},
                                                                   {"2:7", "Task"},
                                                                   {"\"Camera\": 3", "\"Camera\": 5"},
                                                                   {"Face:3:2:1", "Face:a:2:1"}};
    for (const auto& [good, bad] : damages)
        EXPECT_FALSE(LoadDatabase("C1", engine::ReplaceAll(Text, good, bad))) << bad;
    EXPECT_FALSE(LoadVariantDatabase("C1", "Nowhere"));
    // The row fetched before the attempts is still the one in the table.
    EXPECT_EQ(Get("C1", 7), before);
}

TEST_F(ChapterTablesTest, AFileInTheDataFolderWinsUnlessItIsDamaged) {
    // Writes the file to the data folder, loads variant B, and tells by the name which of the two
    // texts was taken.
    const auto nameWith = [&](const std::string& file) {
        run.device.storage.Write("C1_B.json", file);
        LoadVariantDatabase("C1", "B");
        return GetInfo("C1")->Name();
    };
    run.AddAsset("texts/C1_B.json", Text);
    EXPECT_EQ(nameWith(engine::ReplaceAll(Text, "Nora", "Synced")), "Synced");
    // The file is cut short, so the asset is read in its place.
    EXPECT_EQ(nameWith("{\"info\": {"), "Nora");

    run.AddAsset("texts/C1_B.json", "{}");
    // With the asset unusable too, there is nothing left to fall back on, and the load throws.
    EXPECT_THROW(nameWith(""), engine::AssetError);
}

}  // namespace
}  // namespace game
