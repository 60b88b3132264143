#include "platform/gl/TextureCache.h"

#include <gtest/gtest.h>

#include "engine/graphics/Model.h"
#include "engine/scene/Assets.h"
#include "platform/gl/GlWindow.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

struct TextureCacheTest : testing::Test, test::TestWorld {
    TextureCacheTest() : TestWorld(Assets::Own) {
        AddAsset("Dot.svg", R"(<svg viewBox="0 0 8 4"><rect width="8" height="4" fill="#FF00FF"/></svg>)");
    }

    GlWindow window{"test", 16, 16, GlWindow::Mode::Hidden};
    TextureCache textures;
};

TEST_F(TextureCacheTest, ADrawingComesLaterAndAnotherSizeStandsInMeanwhile) {
    const engine::SpriteRef dot = engine::LoadSprite("Dot");
    EXPECT_EQ(textures.Get(dot, {60, 30}).id, 0U);
    EXPECT_TRUE(textures.UploadDrawings(true));
    EXPECT_FALSE(textures.UploadDrawings(true));
    const GlTexture small = textures.Get(dot, {60, 30});
    EXPECT_NE(small.id, 0U);
    EXPECT_EQ(small.size, engine::Vec2(64, 32));

    EXPECT_EQ(textures.Get(dot, {200, 100}).id, small.id);
    textures.UploadDrawings(true);
    const GlTexture large = textures.Get(dot, {200, 100});
    EXPECT_EQ(large.size, engine::Vec2(203, 102));
    EXPECT_EQ(textures.Get(dot, {30, 15}).id, small.id);  // the nearest larger, while its own size is being drawn
}

TEST_F(TextureCacheTest, AFileThatCannotBeReadIsReportedWhenItsDrawingIsDue) {
    AddAsset("Broken.svg", "<svg");
    EXPECT_EQ(textures.Get(engine::LoadSprite("Broken"), {60, 60}).id, 0U);
    EXPECT_THROW(textures.UploadDrawings(true), engine::AssetError);
    const engine::SpriteRef dot = engine::LoadSprite("Dot");
    textures.Get(dot, {60, 30});
    textures.UploadDrawings(true);
    EXPECT_NE(textures.Get(dot, {60, 30}).id, 0U);
}

// A picture that follows her look is painted from the scene as it is when its turn comes. She may have left the look
// that it was asked for by then (hidden for a moment as a scene changed): painting it would keep the wrong pixels for
// that look, which is what the screen shows once she is back in it.
TEST_F(TextureCacheTest, APictureOfALookThatTheSceneHasLeftIsNotPainted) {
    AddAsset("m/scene.json", R"({"Her": {"Hat": [{"ball": 1}]}})");
    AddAsset("pictures/a.json", R"({"model": "m/scene.json", "pictures": {"Portrait": {"live": ["Her"]}}})");
    engine::LoadModel("m/scene.json", AddRoot("Game"));
    engine::Object& hat = *engine::Find("Her/Hat");
    const engine::SpriteRef portrait = engine::LoadSprite("Portrait");

    textures.Get(portrait, {64, 64});
    hat.SetActive(false);
    EXPECT_FALSE(textures.TakeQueuedPicture()) << "the look asked for is gone";
    hat.SetActive(true);
    EXPECT_FALSE(textures.TakeQueuedPicture()) << "nor is it kept waiting";
    textures.Get(portrait, {64, 64});
    EXPECT_TRUE(textures.TakeQueuedPicture()) << "asked for again";
}

}  // namespace
}  // namespace platform
