/*
 * Checks the texts a player reads for money and time, and the parsing of number pairs. Most tests
 * walk a table of inputs and exact outputs that sit at the edges where the format changes. The
 * currency tests need a test world, whose device supplies the decimal and grouping marks.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Currency.h"
#include "engine/base/FormatUtils.h"
#include "engine/base/TimeUtils.h"
#include "support/TestWorld.h"

namespace engine {

TEST(Currency, ClimbsTheLadderAndRoundsHalvesAwayFromZero) {
    const test::TestWorld run;
    // The amount before rounding picks the format: 999.6 rounds to 1000 but gets no comma,
    // 999'999.6 stays below the M step, and 999'999'999 becomes 1000.000M. From 1e15 on, letter
    // pairs rise by one for every factor of 1000, so 1e33 is six steps past aa, which is ag.
    const std::vector<std::pair<double, std::string>> cases{{0, "0"},
                                                            {-0.2, "0"},
                                                            {2.5, "3"},
                                                            {-2500.5, "-2501"},
                                                            {999.6, "1000"},
                                                            {1000, "1,000"},
                                                            {999'999.6, "1,000,000"},
                                                            {1e6, "1.000M"},
                                                            {1'234'500, "1.235M"},
                                                            {999'999'999, "1000.000M"},
                                                            {1e9, "1.000B"},
                                                            {4.2e13, "42.000T"},
                                                            {1e15, "1.000aa"},
                                                            {1e33, "1.000ag"},
                                                            {2.5e52, "25.000am"},
                                                            {std::nan(""), "0"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Currency::KiloFormat(amount), text);
    // Infinity is shown as the digits of the largest double, about 1.7976e308.
    EXPECT_TRUE(Currency::KiloFormat(std::numeric_limits<double>::infinity()).starts_with("17976"));
    EXPECT_EQ(Currency::MPSFormat(12.4), "12/s");
    EXPECT_EQ(Currency::MPSFormatAdding(1500), "+1,500/s");
    EXPECT_EQ(Currency::WholeFormat(-123'456), "-123,456");
}

TEST(Currency, UsesTheMarksOfTheDevicesLanguage) {
    test::TestWorld run;
    // The decimal mark comes first, then the grouping mark, here a narrow no-break space.
    run.senses.system.info.culture = {",", "\u202f"};
    EXPECT_EQ(Currency::KiloFormat(1'234'567), "1,235M");
    EXPECT_EQ(Currency::KiloFormat(999'999.6), "1\u202f000\u202f000");
}

TEST(TimeUtils, StartsAtTheLargestUnit) {
    // Fractions are cut off, so 59.9 is 59 seconds and 0.4 is no text at all. Units below the
    // largest are shown even when zero, and days have no upper limit: 3725 = 3600 + 2 * 60 + 5.
    const std::vector<std::tuple<double, std::string, std::string>> cases{
        {-5, "", ""},
        {0.4, "", ""},
        {59.9, "59s", "59"},
        {60, "01m:00s", "01:00"},
        {3725, "01h:02m:05s", "01:02:05"},
        {86'401, "01d:00h:00m:01s", "01:00:00:01"},
        {400 * 86'400, "400d:00h:00m:00s", "400:00:00:00"}};
    for (const auto& [seconds, text, simple] : cases) {
        EXPECT_EQ(TimeUtils::ToString(seconds), text);
        EXPECT_EQ(TimeUtils::ToSimpleString(seconds), simple);
    }
}

TEST(FormatUtils, ReadsOnlyPairs) {
    EXPECT_EQ(FormatUtils::StringToVector2("3:5.5"), Vec2(3, 5.5f));
    // Anything but exactly two numbers gives the zero vector, not a half-filled one.
    for (const char* text : {"", "3", "3:5:7", "a:b"}) EXPECT_EQ(FormatUtils::StringToVector2(text), Vec2(0)) << text;
}

}  // namespace engine
