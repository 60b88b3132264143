/*
 * Checks the number helpers at their edges: angles beyond a full turn, sums and conversions that
 * do not fit, and clamping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/DoubleExtensions.h"
#include "engine/base/MathUtils.h"

namespace engine {

TEST(MathUtils, AnglesComeBetweenZeroAndAFullTurn) {
    // 725 loses two full turns and leaves 5; 360 itself becomes 0, so the upper end is excluded.
    for (const auto& [angle, normal] : {std::pair{-90.0f, 270.0f}, {725, 5}, {-720, 0}, {360, 0}, {359.5f, 359.5f}})
        EXPECT_FLOAT_EQ(MathUtils::NormalizeAngle(angle), normal) << angle;
    EXPECT_EQ(MathUtils::NormalizeRotation({-90, 725, 10}), Vec3(270, 5, 10));
}

TEST(MathUtils, FiguresStopAtTheEndsOfTheirRange) {
    constexpr double Huge = std::numeric_limits<double>::max();
    EXPECT_EQ(MathUtils::SaturatingAdd(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    // NaN becomes 0, while values too large for the type keep their sign.
    EXPECT_EQ(MathUtils::TruncateToLong(std::nan("")), 0);
    EXPECT_GT(MathUtils::TruncateToLong(Huge), 0);
    EXPECT_LT(MathUtils::TruncateToLong(-Huge), 0);
    EXPECT_EQ(MathUtils::TruncateToLong(-2.9), -2);

    EXPECT_EQ(DoubleExtensions::Clamp(5, 1, 10), 5);
    EXPECT_EQ(DoubleExtensions::Clamp(5, 10, 2), 2) << "crossed bounds: the upper one wins";
}

}  // namespace engine
