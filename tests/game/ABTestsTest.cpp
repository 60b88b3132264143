/*
 * Draws A/B tests for many simulated installs and checks how the tests and their options share out
 * the chances. A draw leaves its result in the preferences ab_id and ab_name. Reapplying starts
 * from those two and fills the overrides with the option's data.
 */
#include "game/core/ABTests.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace game {
namespace {

using engine::Json;

class ABTestsTest : public testing::Test {
protected:
    test::TestWorld run;
    // Refers into run, which therefore has to be declared first.
    engine::Preferences& preferences = run.device.preferences;
    ConfigOverrides overrides;
};

TEST_F(ABTestsTest, EligibleTestsAndTheirOptionsShareAHundredSlots) {
    // No text, an empty list and an object in place of a list all leave the install undrawn.
    for (const char* text : {"", "[]", "{\"id\": 1}"}) ABTests::SetABVariant(Json::Parse(text), "1.2", overrides);
    EXPECT_FALSE(ABTests::IsDrawn());

    const Json tests = Json::Parse(R"([7, {"id": "versionless", "percentUser": 100},
        {"id": "newer", "first_version": "1.10.0", "percentUser": 100},
        {"id": "negative", "first_version": "1.0", "percentUser": -50},
        {"id": "first", "first_version": "1.9.5", "percentUser": 60, "options": [{"name": "Z"}, {"name": "A", "weight": 50}]},
        {"id": "second", "first_version": "1.10", "percentUser": 60, "options": [{"name": "B", "weight": 1e12}]}])");
    std::map<std::string, int> installs;
    for (int install = 0; install < 300; ++install) {
        // Each call draws afresh and overwrites the stored result, so one device can stand for 300
        // installs.
        ABTests::SetABVariant(tests, "1.10", overrides);
        ++installs[preferences.GetString("ab_id") + "/" + preferences.GetString("ab_name")];
    }
    EXPECT_EQ(installs.size(), 3U);
    // The test "first" holds 60 of the 100 slots, and option A, at weight 50, half of those: 300 *
    // 0.6 * 0.5 = 90. The other half gets no option, as Z has no weight. "second" asks for 60 but
    // finds 40 left, which makes 120.
    EXPECT_NEAR(installs["first/A"], 90, 25);
    EXPECT_NEAR(installs["first/"], 90, 25);
    EXPECT_NEAR(installs["second/B"], 120, 25);
}

TEST_F(ABTestsTest, AnInstallKeepsItsOptionUntilOneGetsAllTheWeight) {
    const auto reapply = [&](const std::string& weightOfA) {
        return ABTests::ReallocateABVariant(Json::Parse(R"([{"id": "t", "options": [
            {"name": "A", "data": {"k.f": 1}, "weight": )" +
                                                        weightOfA + R"(}, {"name": "B", "data": {"k.f": 2}}]}])"),
                                            overrides);
    };
    preferences.SetString("ab_id", "t");
    preferences.SetString("ab_name", "B");
    // At 99 the stored B stays and its data is applied, though nothing is returned.
    EXPECT_EQ(reapply("99"), std::nullopt);
    EXPECT_EQ(overrides["k.f"].Int(), 2);
    EXPECT_EQ(reapply("100"), "A");
    // A weight of 0 does not take A away again from an install that has it.
    EXPECT_EQ(reapply("0"), std::nullopt);
    EXPECT_EQ(overrides["k.f"].Int(), 1);
}

}  // namespace
}  // namespace game
