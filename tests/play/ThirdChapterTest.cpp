/*
 * Plays one saved game of customer C3 through a table of tasks and checks after each which objects
 * are on show and which textures are gone. The scripted player goes on until the task is complete,
 * its scene has been seen and the objects match. Then the look is checked, the game is started
 * again and the same look is checked once more. The save is seeded once, so each stage builds on
 * the progress of the one before, and the table must stay in the order of play.
 */
#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "play/player/ScriptedPlayer.h"
#include "support/GameFixture.h"

namespace {

// One task of the chapter: the scene that plays for it, and what is on show from then on.
struct Stage {
    int task;
    std::string scene;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::pair<std::string, std::string>> cleared;  // a material and its texture
};

// What one stage shows a later one may hide: "Hair/Remove" must be on show after task 2 and gone
// after task 3. An empty scene, as for task 26, means that none is waited for.
const std::vector<Stage> Stages{
    {1, "ActionCare/Face._Skin_Null", {"Hair/Remove_02"}, {}, {{"C3_Face", "_Skin"}}},
    {2, "ActionCare/Hair.Remove_02", {"Hair/Remove"}, {"Hair/Remove_02", "Hair/Model_00"}},
    {3, "ActionCare/Hair.Remove", {"Hair/Model_00"}, {"Hair/Remove_02", "Hair/Remove"}},
    {8, "ActionCare/Jacket.Remove01", {"Jacket/Remove"}, {"Jacket/Remove01", "Jacket/Model_00"}},
    {9,
     "ActionCare/All_Stain_Null",
     {"Jacket/Remove", "Bottoms/Remove", "Boots/Remove"},
     {},
     {{"C3_PyjamaTop", "_Stain"}, {"C3_PyjamaBottoms", "_Stain"}, {"C3_Socks", "_Stain"}}},
    {10,
     "ActionCare/All",
     {"Jacket/Model_00", "Bottoms/Model_00", "Boots/Model_00"},
     {"Jacket/Remove", "Bottoms/Remove", "Boots/Remove"}},
    {16, "CupBin", {"Blackout/Options/Remove", "OldMattress"}, {"NoodleCups/Options/Remove"}},
    {26, "", {"Daybed"}, {"Jacket/Model_00", "Blackout/Options/Remove", "OldMattress", "CatInBox"}}};

class ThirdChapter : public test::GameFixture {
protected:
    static bool Shows(const std::string& path) {
        const engine::Object* object = engine::Find(path);
        EXPECT_TRUE(object) << path;
        return engine::IsActive(object);
    }

    // Polled while the player is still at work, so a mismatch is no failure yet. Textures are left
    // out here; one that was not cleared fails in ExpectLook instead of running out the time.
    static bool LooksLike(const Stage& stage) {
        const auto shows = [](const std::string& path) { return engine::IsActive(engine::Find(path)); };
        return std::all_of(stage.shown.begin(), stage.shown.end(), shows) &&
               std::none_of(stage.hidden.begin(), stage.hidden.end(), shows);
    }

    static void ExpectLook(const Stage& stage) {
        for (const auto& path : stage.shown) EXPECT_TRUE(Shows(path)) << path;
        for (const auto& path : stage.hidden) EXPECT_FALSE(Shows(path)) << path;
        for (const auto& [material, texture] : stage.cleared)
            EXPECT_FALSE(engine::FindMaterial(material)->GetTexture(texture)) << material;
        EXPECT_EQ(engine::Find("FaceRoot/Face")->Get<engine::MeshRenderer>()->Frame("mouth"), 0) << "she is glum";
    }
};

TEST_F(ThirdChapter, EachRemovalPlaysItsSceneAndStillShowsAfterARestart) {
    SeedSave(R"({"MyName": "Ana", "Customer": "C3", "Users": [{"Name": "C3", "Money": 1e30}]})");
    SeedPreferences(R"({"show_story_screen_1": 1, "show_interview_tutorial": 1, "show_reply_tutorial": 1,
        "show_photoShoot_tutorial": 1})");
    Start();
    for (const Stage& stage : Stages) {
        SCOPED_TRACE(stage.task);
        // Without this check a texture that was missing from the start would pass for one that the
        // stage has cleared.
        for (const auto& [material, texture] : stage.cleared)
            EXPECT_TRUE(engine::FindMaterial(material)->GetTexture(texture)) << material << " is clean already";
        bool played = stage.scene.empty();
        // A dialogue row may come first and wait for its tap, so the player goes on until the scene is over.
        const auto done = [&] {
            // Latches, because the scene may be over by the time the task and the look are right.
            played = played || Shows(stage.scene);
            return game::Hub().GameState().GetTaskComplete("C3", stage.task) && played && LooksLike(stage);
        };
        ASSERT_TRUE(player::ScriptedPlayer(*driver).PlayUntil(done, 1200));
        // RestartTest counts a step as saved after 3.5 seconds; these 4 outlast that, so the next
        // Start finds the task in the save.
        Step(4);
        EXPECT_TRUE(played);
        ExpectLook(stage);
        Start();
        ExpectLook(stage);
    }
}

}  // namespace
