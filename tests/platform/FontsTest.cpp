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

}  // namespace
