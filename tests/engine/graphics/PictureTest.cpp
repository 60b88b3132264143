/*
 * Checks the pictures that are described in JSON and staged from a model: task cards, option
 * thumbnails and portraits. A sprite is loaded by its path, a Stage built from its picture tells
 * which renderers it shows, and WithCurrentLook gives the sprite that matches the look of the
 * moment. That look can come from a kept outfit, a copy that stands in, the loaded scene, a saved
 * look or the picture's own choices, and the tests change these sources one after another.
 * Comparing sprite references shows whether a picture would be rendered again or its earlier
 * pixels reused.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/Model.h"
#include "engine/graphics/pictures/Catalogue.h"
#include "engine/graphics/pictures/Figure.h"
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
    // The game is loaded beforehand so that the checks at the end can tell whether staging a
    // picture changed its materials.
    LoadModel("m/scene.json", run.AddRoot("Game"));

    // The list joins the drawn file with the generated cards in order of name. The task "Hat: New"
    // loses its colon in the path, and the icon under _Mini is not listed.
    std::vector<std::string> names;
    for (const SpriteRef& sprite : ListSprites("Sprites/Tasks")) names.push_back(sprite->Name());
    EXPECT_THAT(names, testing::ElementsAre("Drawn", "Hat New", "Lips", "Wash"));
    // The task has two options, so a third one gives no sprite.
    EXPECT_FALSE(LoadSprite("Sprites/Options/C9/Hat New_03"));

    // The cover names option 2. It is shown alone, although both the Hat node and its Model_02 are
    // off in the model.
    const Stage hat(*LoadSprite("Sprites/Tasks/_Mini/Hats")->picture);
    ASSERT_EQ(hat.Subject().size(), 1U);
    EXPECT_EQ(hat.Subject()[0]->Owner().Name(), "Model_02");

    // The option's texture goes onto a material of the stage's own: neither the loaded game's Skin
    // nor the one in the model as read may receive it.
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
    // Builds a new stage on each call, so it reflects the scene as it is at that moment.
    const auto shown = [&] { return Stage(*sprite->picture).Subject().at(0)->Owner().Name(); };
    EXPECT_EQ(shown(), "Model_02");

    Object& game = run.AddRoot("Game");
    LoadModel("m/scene.json", game);
    // Now the scene decides: Model_01 is the active one there, so the picture's own choice of 2
    // gives way. Asking again without a change has to return the same sprite.
    const SpriteRef plain = WithCurrentLook(sprite);
    EXPECT_EQ(shown(), "Model_01");
    EXPECT_EQ(WithCurrentLook(sprite), plain);

    // A changed material counts as a change of look, not only which nodes are active.
    FindMaterial("Skin")->SetTexture("_Lips", LoadTexture("m/red.svg"));
    EXPECT_NE(WithCurrentLook(sprite), plain);
    EXPECT_TRUE(Stage(*sprite->picture).Subject().at(0)->GetMaterial()->GetTexture("_Lips"));

    game.Destroy();
    // With no scene left, the sprite itself is returned and its own choice, Model_02, holds again.
    EXPECT_EQ(WithCurrentLook(sprite), sprite);
    EXPECT_EQ(shown(), "Model_02");
}

// A customer's hat and coat, each with a layer that a removal takes away and two options.
class SavedLookTest : public testing::Test {
protected:
    SavedLookTest() {
        run.AddAsset("m/scene.json", R"({"Her": {
            "Hat": {"Remove": [{"ball": 1}], "Model_01": {"active": false, "shapes": [{"ball": 1}]},
                "Model_02": {"active": false, "shapes": [{"ball": 1}]}},
            "Coat": {"Remove": [{"ball": 1}], "Model_01": {"active": false, "shapes": [{"box": 1}]},
                "Model_02": {"active": false, "shapes": [{"box": 1}]}}}})");
        run.AddAsset("pictures/a.json", R"({"customer": "C9", "model": "m/scene.json",
            "presets": {"her": {"live": ["Her"]}},
            "pictures": {"Portrait": {"like": "her", "choose": {"Hat": 1, "Coat": 1}},
                "Guest": {"like": "her", "only": ["Hat"], "choose": {"Hat": 1}},
                "Outing": {"like": "her", "outfit": "Out", "choose": {"Hat": 1, "Coat": 1}}},
            "tasks": {"Hat": {"node": "Hat", "like": "her", "only": ["Her"], "options": 2}}})");
    }

    // The options that a picture shows, such as "Hat/Model_02".
    static std::set<std::string> Shown(const std::string& path) {
        // Both options of an item are named alike under Hat and Coat, so the parent's name is
        // needed to tell them apart. The set makes the order of the renderers irrelevant.
        std::set<std::string> shown;
        for (const MeshRenderer* renderer : Stage(*LoadSprite(path)->picture).Subject())
            shown.insert(renderer->Owner().Parent()->Name() + "/" + renderer->Owner().Name());
        return shown;
    }
    // Puts on one option of the item, with its layer to remove gone.
    static void Wear(Object& her, const std::string& item, const std::string& option) {
        // Turns on the one layer with that name and turns off its siblings, "Remove" included.
        for (Object* layer : her.FindBelow(item)->Children()) layer->SetActive(layer->Name() == option);
    }
    static SavedLook Wearing(std::vector<std::pair<std::string, int>> choices, bool finished) {
        return {.chosen = {.choices = std::move(choices)}, .finished = finished};
    }

    test::TestWorld run{test::TestWorld::Assets::Own};
};

TEST_F(SavedLookTest, WhileHerSceneIsNotLoadedHerPictureWearsWhatTheSaveSays) {
    using Names = std::set<std::string>;
    EXPECT_EQ(Shown("Portrait"), (Names{"Hat/Model_01", "Coat/Model_01"})) << "its own look, with nothing saved";

    // A finished look is laid over the picture's own choices: Hat changes to 2, while Coat, which
    // the save does not mention, stays at the picture's 1.
    SetSavedLook("C9", Wearing({{"Hat", 2}}, true));
    EXPECT_EQ(Shown("Portrait"), (Names{"Hat/Model_02", "Coat/Model_01"})) << "finished: her own choice over it";

    // An unfinished look ignores the picture's own choices, so the Coat is as the model file has
    // it, with the layer to remove still on.
    SetSavedLook("C9", Wearing({{"Hat", 2}}, false));
    EXPECT_EQ(Shown("Portrait"), (Names{"Hat/Model_02", "Coat/Remove"})) << "as far as she has come";

    // The thumbnail puts its own option on her even though nothing has been chosen yet; the rest
    // of her stays as the save leaves it.
    SetSavedLook("C9", Wearing({}, false));
    EXPECT_EQ(Shown("Sprites/Options/C9/Hat_01"), (Names{"Hat/Model_01", "Coat/Remove"})) << "an option on her";
}

TEST_F(SavedLookTest, APictureIsRenderedAgainOnlyWhenHerLookChanges) {
    const SpriteRef portrait = LoadSprite("Portrait");
    SetSavedLook("C9", Wearing({{"Hat", 2}}, true));
    const SpriteRef first = WithCurrentLook(portrait);
    EXPECT_NE(first, portrait);
    // An equal look, set a second time, must not count as a change.
    SetSavedLook("C9", Wearing({{"Hat", 2}}, true));
    EXPECT_EQ(WithCurrentLook(portrait), first);
    // One case differs only in the choice and the other only in the finished flag; either is
    // enough for another sprite.
    for (const SavedLook& other : {Wearing({{"Hat", 1}}, true), Wearing({{"Hat", 2}}, false)}) {
        SetSavedLook("C9", other);
        EXPECT_NE(WithCurrentLook(portrait), first);
    }
    SetSavedLook("C9", Wearing({{"Hat", 2}}, true));
    EXPECT_EQ(WithCurrentLook(portrait), first) << "each look keeps its pixels";
}

// In the option chooser the scene previews each option on the very node that the thumbnails dress themselves.
TEST_F(SavedLookTest, AnOptionThumbnailFollowsTheLoadedSceneExceptForItsOwnNode) {
    Object& game = run.AddRoot("Game");
    LoadModel("m/scene.json", game);
    Object& hat = *game.FindBelow("Hat");
    Object& coat = *game.FindBelow("Coat");
    coat.Child("Remove")->SetActive(false);
    coat.Child("Model_02")->SetActive(true);
    // Hat comes from the thumbnail's own option and Coat from the scene.
    EXPECT_EQ(Shown("Sprites/Options/C9/Hat_01"), (std::set<std::string>{"Hat/Model_01", "Coat/Model_02"}));

    const SpriteRef thumbnail = LoadSprite("Sprites/Options/C9/Hat_01");
    const SpriteRef before = WithCurrentLook(thumbnail);
    // Dressing the Hat in the scene leaves this thumbnail alone because Hat is the node it dresses
    // itself. The change to Coat further down must give a new sprite.
    hat.Child("Remove")->SetActive(false);
    hat.Child("Model_02")->SetActive(true);
    EXPECT_EQ(WithCurrentLook(thumbnail), before);
    coat.Child("Model_02")->SetActive(false);
    coat.Child("Model_01")->SetActive(true);
    EXPECT_NE(WithCurrentLook(thumbnail), before);
    // The card uses the same live preset as the options, yet it comes back unchanged while a scene
    // is loaded.
    EXPECT_EQ(WithCurrentLook(LoadSprite("Sprites/Tasks/Hat")), LoadSprite("Sprites/Tasks/Hat")) << "the card's icon";
}

// A minigame shows a copy of her and takes her off stage in her room meanwhile: her pictures still show her.
TEST_F(SavedLookTest, APictureShowsHerInHerLookWhileTheSceneHasHerOffStage) {
    Object& game = run.AddRoot("Game");
    LoadModel("m/scene.json", game);
    Object& hat = *game.FindBelow("Hat");
    hat.Child("Remove")->SetActive(false);
    hat.Child("Model_02")->SetActive(true);
    const SpriteRef guest = LoadSprite("Guest");
    const SpriteRef onStage = WithCurrentLook(guest);
    // Only the Hat node is switched off; the option below it stays active, and that is what the
    // picture reads.
    hat.SetActive(false);
    EXPECT_EQ(Shown("Guest"), (std::set<std::string>{"Hat/Model_02"}));
    EXPECT_EQ(WithCurrentLook(guest), onStage) << "the same look keeps the same pixels";
    hat.Child("Model_02")->SetActive(false);
    hat.Child("Model_01")->SetActive(true);
    EXPECT_NE(WithCurrentLook(guest), onStage) << "a change of look is seen while she is off stage too";
}

// A minigame takes her off stage and dresses a copy of her: its option buttons show her as the copy is dressed.
TEST_F(SavedLookTest, HerPicturesFollowTheCopyThatStandsInForHerWhileItLives) {
    Object& game = run.AddRoot("Game");
    LoadModel("m/scene.json", game);
    Object& her = *game.Child("Her");
    Wear(her, "Coat", "Model_01");
    Object& shoot = run.AddRoot("Shoot");
    Object& copy = her.Copy(shoot);
    her.SetActive(false);
    // From here on her pictures read the copy. It was made from her as she was dressed, so the
    // first sprite matches her look in the room.
    LendLook(her, copy);
    const SpriteRef thumbnail = LoadSprite("Sprites/Options/C9/Hat_01");
    const SpriteRef asInTheRoom = WithCurrentLook(thumbnail);

    Wear(copy, "Coat", "Model_02");
    EXPECT_EQ(Shown("Sprites/Options/C9/Hat_01"), (std::set<std::string>{"Hat/Model_01", "Coat/Model_02"}));
    EXPECT_NE(WithCurrentLook(thumbnail), asInTheRoom);

    // Destroying the copy's parent is enough to end the loan: her own Coat, still Model_01, shows
    // again, and the sprite from before is reused.
    shoot.Destroy();
    EXPECT_EQ(Shown("Sprites/Options/C9/Hat_01"), (std::set<std::string>{"Hat/Model_01", "Coat/Model_01"}));
    EXPECT_EQ(WithCurrentLook(thumbnail), asInTheRoom);
}

// The story of a date shows her as she went out, after the copy of her that was dressed for it is gone.
TEST_F(SavedLookTest, APictureThatNamesAKeptOutfitWearsItWhateverTheRoomAndTheCopyDoLater) {
    using Names = std::set<std::string>;
    Object& game = run.AddRoot("Game");
    LoadModel("m/scene.json", game);
    Object& her = *game.Child("Her");
    Wear(her, "Hat", "Model_01");
    Wear(her, "Coat", "Model_01");
    EXPECT_EQ(Shown("Outing"), (Names{"Hat/Model_01", "Coat/Model_01"})) << "nothing kept: her look in the room";

    Object& date = run.AddRoot("Date");
    Object& copy = her.Copy(date);
    Wear(copy, "Hat", "Model_02");
    // The outfit is a snapshot. The copy's Coat changes on the next line, and the Outing must go
    // on showing Model_01.
    KeepOutfit("C9", "Out", copy);
    Wear(copy, "Coat", "Model_02");
    const SpriteRef outing = WithCurrentLook(LoadSprite("Outing"));
    date.Destroy();
    // The room now differs from the kept outfit in both items, Hat 1 against 2 and Coat 2 against
    // 1, so the two pictures below cannot agree by accident.
    Wear(her, "Coat", "Model_02");
    EXPECT_EQ(Shown("Outing"), (Names{"Hat/Model_02", "Coat/Model_01"}));
    EXPECT_EQ(WithCurrentLook(LoadSprite("Outing")), outing) << "her pixels stay as long as the outfit";
    EXPECT_EQ(Shown("Portrait"), (Names{"Hat/Model_01", "Coat/Model_02"})) << "a picture that names none";

    game.Destroy();
    EXPECT_EQ(Shown("Outing"), (Names{"Hat/Model_02", "Coat/Model_01"})) << "also while her room is not loaded";
}

TEST_F(SavedLookTest, AGuestFigureIsMadeInHerLookWhenShownAndMadeAgainOnceItHasChanged) {
    Object& guest = run.AddRoot("Stage").AddChild("Guest");
    // The node is off before the Figure is added, so nothing is made until the saved look is in
    // place and the node is shown.
    guest.SetActive(false);
    guest.Add<Figure>("Guest");
    const auto hats = [&] {
        std::vector<std::string> shown;
        for (const MeshRenderer* renderer : guest.GetAllBelow<MeshRenderer>(false))
            if (renderer->Owner().Parent()->Name() == "Hat") shown.push_back(renderer->Owner().Name());
        return shown;
    };
    SetSavedLook("C9", Wearing({{"Hat", 2}}, true));
    guest.SetActive(true);
    EXPECT_THAT(hats(), testing::ElementsAre("Model_02"));

    guest.SetActive(false);
    guest.SetActive(true);
    // A second child would mean that showing her again had built another figure beside the first.
    EXPECT_EQ(guest.Children().size(), 1U) << "the same look is not made twice";

    guest.SetActive(false);
    // The look changes while she is hidden. On the next showing the new hat must be the only one,
    // so the old figure may not remain visible.
    SetSavedLook("C9", Wearing({{"Hat", 1}}, true));
    guest.SetActive(true);
    EXPECT_THAT(hats(), testing::ElementsAre("Model_01"));
}

TEST(Pictures, EveryShippedPictureHasItsOwnPathAndShowsSomething) {
    test::TestWorld run;
    std::set<std::string> paths;
    for (const auto& file : CatalogueFiles()) {
        for (const SpriteRef& sprite : ReadCatalogue(file)) {
            SCOPED_TRACE(file + ": " + sprite->path);
            // The set spans all catalogue files, so a path used in two different files is caught
            // as well.
            EXPECT_TRUE(paths.insert(sprite->path).second);
            // Some entries have no picture to stage; only their path is checked.
            if (!sprite->picture) continue;
            const Stage stage(*sprite->picture);
            EXPECT_FALSE(stage.Subject().empty());
            EXPECT_NO_THROW(stage.Framing(*sprite->picture));
        }
    }
    // Without this the test would pass if no catalogue were found, since the loops would then
    // check nothing.
    EXPECT_FALSE(paths.empty());
}

}  // namespace
}  // namespace engine
