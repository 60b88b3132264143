#include <gtest/gtest.h>

#include "play/player/Soak.h"

namespace {

// A few whole games that the random player interrupts; makeover-soak plays as many as it is asked to. Between them
// they kill the game in each kind of moment, start it over and bring configuration reports in mid-play. In 6160 a
// screen comes and goes three times within a second, between the checks of the watch.
class SoakSeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SoakSeed, EndsInAFinishedGameWithNoRewardPaidTwice) {
    player::Soak soak(GetParam());
    EXPECT_TRUE(soak.Play()) << soak.Report();
}

INSTANTIATE_TEST_SUITE_P(AFew, SoakSeed, testing::Values(2, 4, 35, 154, 6160));

}  // namespace
