/*
 * Checks what finished tasks do to the look: animator parameters, blend weights, textures and
 * visible layers, also after restarts, an interruption or new tables. The tests finish tasks
 * through their cards, or call a hook or a gift directly, and then read the engine's objects and
 * not just the saved state. A removal plays a scene first, so some tests look in the middle of it,
 * where the old layer must still be there.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/economy/EconomyFixture.h"

namespace test {
namespace {

using game::Room;

class LookTest : public EconomyFixture {
protected:
    static float Parameter(std::string_view object, std::string_view name) {
        return engine::Find(object)->Get<engine::Animator>()->GetFloat(name);
    }
    // The renderer may sit on a child, so the path can name the object that holds it.
    static engine::MeshRenderer& RendererOf(std::string_view path) {
        return *engine::Find(path)->GetBelow<engine::MeshRenderer>();
    }
    static game::EconomyDatabase::Row Row(int id) { return game::MainDatabase::Get("C1", id); }

    const Task unfinished{.map = "Hand_Base", .costs = {0, 1e9}};  // keeps the milestone open
};

TEST_F(LookTest, ABagBendsHerArmAndACleanFaceSmilesAlsoAfterARestart) {
    StartWith({{.map = "Face._DustTexture", .type = "Remove"}, unfinished, {.map = "BagGroup", .catalogue = "Cloth"}});
    Tap("MakeupButton");
    EXPECT_EQ(Parameter("FaceRoot", "Happy"), 0);
    TapCard(1, 9);
    Tap("DressupButton");
    TapCard(3, 2);
    // Buying the last level is not enough: the arm bends only once a bag has been chosen.
    EXPECT_EQ(Parameter("Character", "Bag"), 0);
    Choose(2);
    // The first pass checks the look as it was made, the second the one rebuilt from the save.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Parameter("Character", "Bag"), 1) << run;
        EXPECT_EQ(Parameter("FaceRoot", "Happy"), 1) << run;
        Save();
        Start();
    }
}

TEST_F(LookTest, OnlyTheFirstTwoHatsPressTheHairDown) {
    StartWith({unfinished});
    const auto* hook = game::EconomyCustomDatabase::Find("C4", "Hat.Remove");
    ASSERT_TRUE(hook);
    // The order makes the weight change at each step, 100, 0, 100, 0, so a hook that only ever
    // sets or only ever clears it would fail.
    for (const auto& [option, weight] : {std::pair{1, 100.0f}, {3, 0.0f}, {2, 100.0f}, {0, 0.0f}}) {
        hook->SelectedEvent(option);
        EXPECT_EQ(RendererOf("FaceRoot/Hair/Model_02").BlendWeight(0), weight) << option;
    }
}

TEST_F(LookTest, ANullMapClearsItsTextureAlsoAfterARestart) {
    StartWith({{.map = "Face._Lips_Null", .type = "Remove"},
               unfinished,
               {.map = "All_Dirt_Null", .catalogue = "Cloth", .type = "Remove"},
               {.map = "Blouse", .catalogue = "Cloth"}});
    const auto layer = [](std::string_view path, std::string_view name) {
        return RendererOf(path).GetMaterial()->GetTexture(name);
    };
    ASSERT_TRUE(layer("FaceRoot/Face", "_Lips"));
    // The layer gets a material of its own, so that the texture set next does not show on other
    // objects. The lips only lend a texture that is not null.
    RendererOf("Character/Blouse/Remove").SetMaterial(std::make_shared<engine::Material>());
    RendererOf("Character/Blouse/Remove").SetTexture("_Dirt", layer("FaceRoot/Face", "_Lips"));
    Tap("DressupButton");
    TapCard(3, 4);
    EXPECT_FALSE(layer("Character/Blouse/Remove", "_Dirt"));
    // Only the texture is cleared. The layer itself stays, unlike after a plain removal.
    EXPECT_TRUE(Shows("Character/Blouse/Remove"));

    Tap("MakeupButton");
    TapCard(1, 5);
    EXPECT_FALSE(layer("FaceRoot/Face", "_Lips"));
    Start();
    EXPECT_FALSE(layer("FaceRoot/Face", "_Lips"));
}

TEST_F(LookTest, ComingBackInTheMiddleOfARemovalKeepsTheLookAndEndsIt) {
    StartWith({{.map = "Face._Lips"}, {.map = "Hair.Remove", .type = "Remove"}, unfinished});
    TapCard(1);
    Choose(2);
    const auto lips = RendererOf("FaceRoot/Face").GetMaterial()->GetTexture("_Lips");
    // Stops in the middle of the removal scene, as the assertion below confirms.
    TapCard(2, 1.5);
    ASSERT_TRUE(Shows("ActionCare/Hair.Remove"));
    // Leaving and returning applies the look again, which must neither peel the hair early nor
    // reset the lips chosen before.
    driver->Away(1);
    EXPECT_TRUE(Shows("Hair/Remove")) << "it goes only when its scene is over";
    Step(9);
    EXPECT_TRUE(State().GetTaskComplete("C1", 2));
    EXPECT_TRUE(Shows("FaceRoot/Hair/Model_00"));
    EXPECT_EQ(RendererOf("FaceRoot/Face").GetMaterial()->GetTexture("_Lips"), lips);
}

TEST_F(LookTest, ARoomRemovalIsSavedBeforeItsSceneEndsAndNewTablesWaitForIt) {
    StartWith({{.map = "Rubbish", .catalogue = "Room", .type = "Remove"}, {.map = "Sofa", .catalogue = "Room"}});
    Tap("HomeButton");
    TapCard(1);
    // The state is complete while the rubbish is still visible, so a kill from here on would not
    // lose the removal.
    ASSERT_TRUE(driver->StepUntil([] { return State().GetTaskComplete("C1", 1); }, 5));
    EXPECT_TRUE(Shows("CRoom/Rubbish"));
    // The handle turns false when its card is destroyed, which tells the old card from a new one
    // with the same id. It must outlive the update until the scene is over.
    const engine::Handle<game::EconomyItem> card = Card(2);
    Rooms().UpdateDatabaseEconomy();
    Step(0.1);
    EXPECT_TRUE(card);
    EXPECT_TRUE(WaitFor("Content/2", 10));
    EXPECT_FALSE(card);
    EXPECT_FALSE(Shows("CRoom/Rubbish"));
}

TEST_F(LookTest, AGiftOpensTheChoiceButNewClothesAreFirstOnlyMarked) {
    StartWith({{.map = "Hair"}, unfinished, {.map = "Skirt", .catalogue = "Cloth"}});
    // With false the gift leaves the chooser closed; with true it opens it and returns the type of
    // the task.
    Tab().GetGift(Row(1), false);
    EXPECT_FALSE(Menus().DecoOptionalPopupActive());
    EXPECT_EQ(Tab().GetGift(Row(1), true), "Change");
    Choose(2);
    EXPECT_EQ(State().GetDeco("C1", 1), 2);

    Tab(Room::Dressup).GetGift(Row(3), true);
    EXPECT_EQ(State().GetDeco("C1", 3), 0);
    EXPECT_FALSE(Menus().DecoOptionalPopupActive());
    // The first gift of clothes stored no option and opened nothing. The same call again opens the
    // choice.
    Tab(Room::Dressup).GetGift(Row(3), true);
    EXPECT_TRUE(Menus().DecoOptionalPopupActive());
}

}  // namespace
}  // namespace test
