/*
 * Checks that sprites are found by full path or by folder and name, and that an unknown name gives
 * an empty reference.
 */
#include "engine/ui/ResourceManager.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(ResourceManagerTest, KeepsWhatItFindsAndAnswersNoneForTheRest) {
    const test::TestWorld world;
    ResourceManager resources;
    const SpriteRef star = resources.LoadSprite("Sprites/Effects/Star");
    ASSERT_TRUE(star);
    EXPECT_FALSE(resources.LoadSprite("Sprites/Effects/Missing"));
    EXPECT_FALSE(resources.LoadSprites("Sprites/Effects", "Missing"));
    // A folder and a name lead to the same sprite as the joined path.
    EXPECT_EQ(resources.LoadSprites("Sprites/Effects", "Star"), star);
    EXPECT_EQ(resources.LoadSprites("Sprites/Effects", "Coin")->path, "Sprites/Effects/Coin");
}

}  // namespace
}  // namespace engine
