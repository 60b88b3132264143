/*
 * Checks when a cache with a kept time of 10 drops an entry, with the clock passed in by hand at
 * the end of each frame.
 */
#include "platform/gl/FrameCache.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FrameCacheTest, KeepsWhatWasAskedForUntilItHasStoodIdleTooLong) {
    FrameCache<int, int> cache(10);
    cache.Add(1, 100);
    cache.Add(2, 200);
    for (const double now : {0.0, 5.0, 9.0}) {
        ASSERT_NE(cache.Find(1), nullptr) << now;
        cache.EndFrame(now);
    }
    cache.EndFrame(10);
    EXPECT_EQ(*cache.Find(2), 200);  // idle for exactly the kept time
    // Entry 1 was last found in the frame that ended at 9, so it has been idle for 11 and goes.
    // Entry 2 was found just above, which counts as use in this frame.
    cache.EndFrame(20);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_NE(cache.Find(2), nullptr);
}

TEST(FrameCacheTest, WhatIsAskedForAfterALongPauseStays) {
    FrameCache<int, int> cache(10);
    cache.Add(1, 100);
    cache.EndFrame(0);
    cache.Add(2, 200);  // made in the frame after the pause
    ASSERT_NE(cache.Find(1), nullptr);
    // The use counts from the end of its frame, 3600, and not from the frame before it at 0.
    cache.EndFrame(3600);
    EXPECT_NE(cache.Find(1), nullptr);
    EXPECT_NE(cache.Find(2), nullptr);
}

}  // namespace
}  // namespace platform
