/*
 * Pins down how forgiving the JSON reader is with types and missing members, when it gives a whole
 * document up, and how text conversion treats broken bytes and letters of many scripts.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/base/Strings.h"

using namespace engine;

TEST(Json, ReadsLeniently) {
    const Json json = Json::Parse(R"({"z": "12.9", "a": 7, "huge": 1e300, "word": "True", "list": [1]})");
    EXPECT_EQ(json.Members().front().first, "z");
    EXPECT_EQ(json["z"].Int(), 12);
    EXPECT_EQ(json["a"].Text(), "7");
    EXPECT_EQ(json["huge"].Int(), INT_MAX);
    EXPECT_TRUE(json["word"].Bool());
    EXPECT_EQ(json["list"].Number(3), 3);
    EXPECT_TRUE(json["missing"]["deeper"].At(2).IsNothing());
    EXPECT_EQ(Json::Parse("B").Text(), "B");
}

TEST(Json, ABrokenOrBottomlessDocumentIsNothing) {
    EXPECT_TRUE(Json::Parse(R"({"a": [1,)").IsNothing());
    // Nesting this deep is refused, while the brackets inside a string on the next line do not
    // count as nesting.
    EXPECT_TRUE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')).IsNothing());
    EXPECT_TRUE(Json::Parse("[\"" + std::string(500, '[') + "\"]").IsArray());
}

TEST(Strings, TextsOfAnyScriptSurvive) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé漢🦊")), "aé漢🦊");
    // Each stray byte becomes one replacement mark, and the z after them survives.
    EXPECT_EQ(DecodeUtf8("a\xff\xe6z"), U"a\ufffd\ufffdz");
    EXPECT_EQ(ToUpper("zoë łąka ёж 漢"), "ZOË ŁĄKA ЁЖ 漢");
}
