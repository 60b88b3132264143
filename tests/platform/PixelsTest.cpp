/*
 * Checks the scaling of pictures held in memory against results worked out by hand: halving by
 * averaging, and resizing by blending neighbours.
 */
#include "platform/gl/Pixels.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Pixel = glm::u8vec4;

// The pixels run row after row, so the list must hold width times height of them.
Pixels Filled(glm::ivec2 size, const std::vector<Pixel>& rows) {
    Pixels pixels(size);
    pixels.data = rows;
    return pixels;
}

TEST(Pixels, HalvingTakesTheMeanOfEachTwoByTwoDownToASinglePixel) {
    // The left block of the square holds two a and two b, which average 127.5 and round to 128.
    // The right block is all c and stays c.
    const Pixel a(0, 0, 0, 0), b(255, 255, 255, 255), c(100, 50, 10, 200), d(0, 2, 0, 1);
    const Pixels square = Filled({4, 2}, {a, b, c, c, b, a, c, c});
    const Pixels half = square.Halved();
    ASSERT_EQ(half.size, glm::ivec2(2, 1));
    EXPECT_EQ(half.At(0, 0), Pixel(128, 128, 128, 128));  // rounded to the nearest
    EXPECT_EQ(half.At(1, 0), c);

    // An odd last column and a side of one stay within the picture.
    const Pixels narrow = Filled({3, 1}, {d, d, b});
    EXPECT_EQ(narrow.Halved().size, glm::ivec2(1, 1));
    EXPECT_EQ(narrow.Halved().At(0, 0), Pixel(0, 2, 0, 1));
    const Pixels single = Filled({1, 1}, {c});
    EXPECT_EQ(single.Halved().size, glm::ivec2(1, 1));
    EXPECT_EQ(single.Halved().At(0, 0), c);
}

TEST(Pixels, ResizingSamplesBetweenPixelsAndKeepsTheEdges) {
    const Pixel black(0, 0, 0, 255), white(255, 255, 255, 255);
    const Pixels pair = Filled({2, 1}, {black, white});
    const Pixels wider = pair.Resized({4, 2});
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(wider.At(0, y), black);
        // Pixel centres are mapped onto each other: column 1 falls at 1.5 / 2 - 0.5 = 0.25 between
        // black and white, which is 63.75 or 64. Column 0 would fall at -0.25 and is held at the
        // edge.
        EXPECT_EQ(wider.At(1, y), Pixel(64, 64, 64, 255));
        EXPECT_EQ(wider.At(2, y), Pixel(191, 191, 191, 255));
        EXPECT_EQ(wider.At(3, y), white);
    }
    EXPECT_TRUE(pair.Resized(pair.size).data == pair.data);
}

}  // namespace
}  // namespace platform
