#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/Model.h"
#include "engine/graphics/pictures/Catalogue.h"
#include "engine/graphics/pictures/LiveLook.h"
#include "engine/graphics/pictures/Stage.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(Pictures, ATaskExpandsToItsOptionsWithoutTouchingTheGame) {
    test::TestWorld run(test::TestWorld::Assets::Own);
    run.AddAsset("m/red.svg", "<svg/>");
    run.AddAsset("Sprites/Tasks/Drawn.svg", "<svg/>");
    run.AddAsset("m/material-sets.json", R"({"Makeup": {"Face": {"lipsTex": ["", "m/red.svg"]}}})");
    run.AddAsset("m/scene.json", R"({"materials": {"Skin": {}}, "Face": {"material": "Skin", "shapes": [{"ball": 1}]},
        "Hat": {"active": false, "Remove": [{"ball": 1}], "Model_01": [{"ball": 1}], "Model_02": {"active": false, "shapes": [{"box": 1}]}}})");
    run.AddAsset("pictures/a.json", R"({"customer": "C9", "model": "m/scene.json", "tasks": {
        "Hat: New": {"node": "Hat", "icon": "Hats", "options": 2, "cover": 2},
        "Lips": {"node": "Face", "set": "Makeup/Face/lipsTex", "options": 1}, "Wash": {"emoji": "🧼"}}})");
    LoadModel("m/scene.json", run.AddRoot("Game"));

    std::vector<std::string> names;
    for (const SpriteRef& sprite : ListSprites("Sprites/Tasks")) names.push_back(sprite->Name());
    EXPECT_THAT(names, testing::ElementsAre("Drawn", "Hat New", "Lips", "Wash"));
    EXPECT_FALSE(LoadSprite("Sprites/Options/C9/Hat New_03"));

    const Stage hat(*LoadSprite("Sprites/Tasks/_Mini/Hats")->picture);
    ASSERT_EQ(hat.Subject().size(), 1U);
    EXPECT_EQ(hat.Subject()[0]->Owner().Name(), "Model_02");

    const Stage lips(*LoadSprite("Sprites/Options/C9/Lips_01")->picture);
    EXPECT_TRUE(lips.Subject().at(0)->GetMaterial()->GetTexture("_Lips"));
    EXPECT_FALSE(FindMaterial("Skin")->GetTexture("_Lips"));
    EXPECT_FALSE(ReadModel("m/scene.json").FindMaterial("Skin")->GetTexture("_Lips"));
}

TEST(Pictures, ALivePictureFollowsTheLoadedModelAndOtherwiseKeepsItsOwnLook) {
    test::TestWorld run(test::TestWorld::Assets::Own);
    run.AddAsset("m/red.svg", "<svg/>");
    run.AddAsset("m/scene.json", R"({"materials": {"Skin": {}}, "Hat": {
        "Model_01": {"material": "Skin", "shapes": [{"ball": 1}]}, "Model_02": {"active": false, "shapes": [{"box": 1}]}}})");
    run.AddAsset("pictures/a.json",
                 R"({"model": "m/scene.json", "pictures": {"Her": {"live": ["Hat"], "choose": {"Hat": 2}}}})");
    const SpriteRef sprite = LoadSprite("Her");
    const auto shown = [&] { return Stage(*sprite->picture).Subject().at(0)->Owner().Name(); };
    EXPECT_EQ(shown(), "Model_02");

    Object& game = run.AddRoot("Game");
    LoadModel("m/scene.json", game);
    const SpriteRef plain = WithCurrentLook(sprite);
    EXPECT_EQ(shown(), "Model_01");
    EXPECT_EQ(WithCurrentLook(sprite), plain);

    FindMaterial("Skin")->SetTexture("_Lips", LoadTexture("m/red.svg"));
    EXPECT_NE(WithCurrentLook(sprite), plain);
    EXPECT_TRUE(Stage(*sprite->picture).Subject().at(0)->GetMaterial()->GetTexture("_Lips"));

    game.Destroy();
    EXPECT_EQ(WithCurrentLook(sprite), sprite);
    EXPECT_EQ(shown(), "Model_02");
}

TEST(Pictures, EveryShippedPictureHasItsOwnPathAndShowsSomething) {
    test::TestWorld run;
    std::set<std::string> paths;
    for (const auto& file : CatalogueFiles()) {
        for (const SpriteRef& sprite : ReadCatalogue(file)) {
            SCOPED_TRACE(file + ": " + sprite->path);
            EXPECT_TRUE(paths.insert(sprite->path).second);
            if (!sprite->picture) continue;
            const Stage stage(*sprite->picture);
            EXPECT_FALSE(stage.Subject().empty());
            EXPECT_NO_THROW(stage.Framing(*sprite->picture));
        }
    }
    EXPECT_FALSE(paths.empty());
}

}  // namespace
}  // namespace engine
