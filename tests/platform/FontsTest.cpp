#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "platform/SdlFonts.h"
#include "platform/files/AssetFolder.h"

namespace {

// A letter that no face has comes out as a box of about half an em; the wide face draws these a full em across.
TEST(SdlFonts, NamesInChineseAndJapaneseGetTheirOwnLetters) {
    platform::SdlFonts fonts(platform::FindResourceFolder() + "/fonts");
    for (const std::u32string letter : {U"美", U"ゆ", U"カ"})
        EXPECT_NEAR(fonts.Advance(letter), 1, 0.05f) << engine::EncodeUtf8(letter);
    EXPECT_LT(fonts.Advance(U"a"), 0.7f);
    EXPECT_GT(fonts.Rasterise(U"美", 40).width, 20);
}

namespace figures {

constexpr std::u32string_view Figures = U"0123456789";
constexpr float PixelsPerEm = 200;

struct Ink {
    float left;   // ems from the pen
    float right;  // ems from the pen
};

Ink InkOf(platform::SdlFonts& fonts, char32_t figure) {
    const engine::GlyphBitmap bitmap = fonts.Rasterise(std::u32string(1, figure), PixelsPerEm);
    return {static_cast<float>(bitmap.left) / PixelsPerEm,
            static_cast<float>(bitmap.left + bitmap.width) / PixelsPerEm};
}

// The face's own 4 stands twice as far from its neighbours as the other figures do, which shows in every amount.
TEST(SdlFonts, FiguresStandEvenlyApart) {
    platform::SdlFonts fonts(platform::FindResourceFolder() + "/fonts");
    for (const char32_t left : Figures) {
        const Ink ink = InkOf(fonts, left);
        EXPECT_GE(ink.left, -0.01f) << static_cast<char>(left);
        EXPECT_LT(ink.left, 0.07f) << static_cast<char>(left);
        for (const char32_t right : Figures) {
            const float gap = fonts.Advance(std::u32string(1, left)) + fonts.Kerning(left, right) - ink.right +
                              InkOf(fonts, right).left;
            EXPECT_LT(gap, 0.12f) << static_cast<char>(left) << static_cast<char>(right);
        }
    }
}

// The face has no pairs among figures; a pixel of rounding in the measure must not pass for one.
TEST(SdlFonts, KernsLettersButNotFigures) {
    platform::SdlFonts fonts(platform::FindResourceFolder() + "/fonts");
    for (const char32_t left : Figures)
        for (const char32_t right : Figures)
            EXPECT_EQ(fonts.Kerning(left, right), 0) << static_cast<char>(left) << static_cast<char>(right);
    EXPECT_LT(fonts.Kerning(U'A', U'V'), -0.05f);
    EXPECT_LT(fonts.Kerning(U'T', U'o'), -0.05f);
}

}  // namespace figures

}  // namespace
