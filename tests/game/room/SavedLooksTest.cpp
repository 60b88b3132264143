/*
 * Checks how a customer's finished tasks turn into the look that her pictures wear. The helpers
 * write levels, options and completion into the game state, from which game::SavedLookOf gathers
 * choices, materials and textures; the engine then applies that look when it stages a picture. Two
 * tests follow C2 and her portrait, and the last one stages the pictures of three customers in
 * four options.
 */
#include <gmock/gmock.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/pictures/LiveLook.h"
#include "engine/graphics/pictures/Stage.h"
#include "game/StoryFixture.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/SavedLooks.h"

namespace test {
namespace {

// The second customer, whose room is not loaded while the first one's is.
class SavedLooksTest : public StoryFixture {
protected:
    // Raises the task to the level that its row's Length() gives, stores the option and marks the
    // task complete. An option stored without the other two steps does not reach the look.
    static void Finish(const game::InfoDatabase& task, int option) {
        State().UpdateTask("C2", task.ID(), game::MainDatabase::Get("C2", task.ID())->Length());
        State().UpdateDeco("C2", task.ID(), option);
        State().UpdateTaskComplete("C2", task.ID(), true);
    }
    // Her changes in the given option, her removals done; all but `skipped`.
    static void FinishAll(int option, std::string_view skipped = "") {
        for (const auto& row : game::MainDatabase::Get("C2")) {
            const game::InfoDatabase& task = row->GetInfoDatabase();
            const bool change = task.Type() == game::UpgradeType::Change;
            // Tasks of type Change take the option under test, and tasks of other types are
            // finished with option 1.
            if (task.Name() != skipped) Finish(task, change ? option : 1);
        }
    }
    // The first row on the map wins. A map without a task throws, because there is no row to
    // return a reference to, and the message then names the map.
    static const game::InfoDatabase& TaskOn(std::string_view map) {
        for (const auto& row : game::MainDatabase::Get("C2"))
            if (row->GetInfoDatabase().Map() == map) return row->GetInfoDatabase();
        throw std::runtime_error("no task on " + std::string(map));
    }
    static const engine::Picture& Portrait() { return *engine::LoadSprite("Sprites/Avatars/NPC/Happy/Amara")->picture; }
    // The hair that her portrait shows, such as "Model_02".
    static std::string HairShown() {
        // The picture is staged anew for each call, so the answer reflects the look in force at
        // that moment. The style is recognised by its place: the renderer's object carries its
        // name and the parent is called "Hair".
        for (const engine::MeshRenderer* renderer : engine::Stage(Portrait()).Subject())
            if (renderer->Owner().Parent()->Name() == "Hair") return renderer->Owner().Name();
        return "";
    }
};

TEST_F(SavedLooksTest, HerPicturesWearTheOptionsSheChoseAndFollowEachChange) {
    StartWithoutStory();
    FinishAll(2);
    const engine::SavedLook look = game::SavedLookOf("C2");
    EXPECT_TRUE(look.finished);
    EXPECT_THAT(look.chosen.choices, testing::Contains(std::pair<std::string, int>("Hair", 2)));
    EXPECT_THAT(look.chosen.materials,
                testing::Contains(std::pair<std::string, std::string>("Walls", "C2_Wall_Palms")));
    EXPECT_TRUE(std::ranges::any_of(look.chosen.textures, [](const auto& texture) { return texture.name == "_Lips"; }));

    // Finish writes to the game state alone, so the game gets a step in which to hand the look on
    // before the portrait is examined.
    Step(0.1);
    ASSERT_TRUE(engine::SavedLookOf(Portrait()));
    EXPECT_EQ(HairShown(), "Model_02");
    const engine::SpriteRef before = engine::WithCurrentLook(engine::LoadSprite("Sprites/Avatars/NPC/Happy/Amara"));

    Finish(TaskOn("Hair"), 3);
    Step(0.1);
    EXPECT_EQ(HairShown(), "Model_03");
    // The same path must now give a different sprite, or a view that holds the earlier one would
    // go on showing the old hair.
    EXPECT_NE(engine::WithCurrentLook(engine::LoadSprite("Sprites/Avatars/NPC/Happy/Amara")), before);
}

TEST_F(SavedLooksTest, AnOptionCountsOnlyOnceItsTaskIsFinished) {
    StartWithoutStory();
    FinishAll(3, TaskOn("Hair").Name());
    State().UpdateDeco("C2", TaskOn("Hair").ID(), 2);  // chosen, but its last level not bought
    const engine::SavedLook look = game::SavedLookOf("C2");
    EXPECT_FALSE(look.finished);
    // No entry for the hair at all, rather than one with option 2, while finished tasks such as
    // the blouse still bring their option 3.
    EXPECT_THAT(look.chosen.choices, testing::Not(testing::Contains(testing::Key("Hair"))));
    EXPECT_THAT(look.chosen.choices, testing::Contains(std::pair<std::string, int>("Blouse", 3)));
}

TEST_F(SavedLooksTest, EveryPictureThatFollowsHerCanWearEveryOption) {
    StartWithoutStory();
    std::map<std::string, int> followers;
    for (const std::string customer : {"C1", "C2", "C3"}) {
        for (int option = 1; option <= 4; ++option) {
            SCOPED_TRACE(customer + " in option " + std::to_string(option));
            for (const auto& row : game::MainDatabase::Get(customer)) {
                const game::InfoDatabase& task = row->GetInfoDatabase();
                State().UpdateTask(customer, task.ID(), row->Length());
                State().UpdateDeco(customer, task.ID(), option);
                State().UpdateTaskComplete(customer, task.ID(), true);
            }
            // The look is handed to the engine directly, without a step, so the pictures below are
            // staged in this option and not in the one from the round before.
            engine::SetSavedLook(customer, game::SavedLookOf(customer));
            for (const std::string folder :
                 {"Sprites/Avatars", "Sprites/Avatars/NPC/Happy", "Sprites/Story", "Sprites/Guests"}) {
                for (const engine::SpriteRef& sprite : engine::ListSprites(folder)) {
                    if (sprite->picture && engine::SavedLookOf(*sprite->picture)) {
                        // Staging a picture puts its look on, so an option that cannot be worn
                        // shows up here as an exception, reported with the picture's path.
                        EXPECT_NO_THROW(engine::Stage{*sprite->picture}) << sprite->path;
                        ++followers[customer];
                    }
                }
            }
        }
        // A picture is counted once per option, so three followers over four options give the 12
        // asked for. The minimum also keeps the test from passing when no picture follows her.
        EXPECT_GE(followers[customer], 4 * 3) << customer << ": her portraits and her room";
    }
}

}  // namespace
}  // namespace test
