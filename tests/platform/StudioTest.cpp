/*
 * Renders small scenes with a real GL context and compares pixels read back from the images. A
 * plain Render of the current scene is the yardstick: pictures that were updated in part, painted
 * in bands or made after a larger one must match it byte for byte. Other tests cover layers that
 * arrive late and the queue through which the texture cache asks for a picture to be painted.
 */
#include "platform/gl/Studio.h"

#include <gtest/gtest.h>

#include "engine/graphics/Model.h"
#include "platform/gl/GlWindow.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using Pixel = glm::u8vec4;

constexpr Pixel Red(255, 0, 0, 255);
constexpr Pixel Green(0, 255, 0, 255);
constexpr Pixel Blue(0, 0, 255, 255);
constexpr glm::ivec2 Size(200);

// The drawing covers only the upper half of its square, so a layer put on upside down would show.
// Its own colour gives way to the one after the bar. The head is unlit, which lets the tests
// compare exact colours.
struct StudioTest : testing::Test, test::TestWorld {
    StudioTest() : TestWorld(Assets::Own) {
        AddAsset("top.svg", R"(<svg viewBox="0 0 8 8"><rect x="1" y="1" width="6" height="3" fill="#FF00FF"/></svg>)");
        AddAsset("scene.json", R"({"materials": {"Face": {"color": "#0000ff", "front": [-0.5, -0.5, 0.5, 0.5],
                "layers": {"_Eyes": "top.svg|#ff0000"}}},
            "Head": {"material": "Face", "unlit": true, "shapes": [{"ball": 1}]},
            "Wall": {"background": "#00ff00", "shapes": [{"box": 0.5, "at": [0.6, 0.6, -1], "color": "#808080"}]}})");
        engine::LoadModel("scene.json", root);
    }

    static Shot View() { return Shot::OfWorld({.position = {0, 0, 4}}); }

    // Paints into a new image, so nothing from an earlier frame can hide in the result.
    Pixels Render() {
        GlImage image(Size);
        studio.Render(View(), image);
        return image.Read();
    }

    // The window comes before the cache and the studio because both need its GL context, also
    // while they are destroyed.
    GlWindow window{"test", 16, 16, GlWindow::Mode::Hidden};
    TextureCache textures;
    Studio studio{textures};
    engine::Object& root = AddRoot("Root");
};

TEST_F(StudioTest, AFaceShowsItsLayersUprightAndOnlyInFront) {
    // Rows count from the bottom, so 115 lies just above the middle, where the red layer is, and
    // 85 just below it, where the bare face shows.
    EXPECT_EQ(Render().At(100, 115), Red);
    EXPECT_EQ(Render().At(100, 85), Blue);
    EXPECT_EQ(Render().At(5, 5), Green);

    // The added layer covers the same part of the face and is drawn over the red one.
    engine::FindMaterial("Face")->SetTexture("_Lips", engine::LoadTexture("top.svg|#00ff00"));
    EXPECT_EQ(Render().At(100, 115), Green);
    root.Child("Head")->rotation = engine::Rotation({0, 180, 0});
    EXPECT_EQ(Render().At(100, 115), Blue);
}

TEST_F(StudioTest, AnUnbrokenOutlineSurroundsAShape) {
    // Shrinks the wall to nothing, so that its box cannot lie across the head's edge.
    root.Child("Wall")->scale = engine::Vec3(0);
    GlImage image(Size * 5);
    studio.Render(View(), image);
    const Pixels pixels = image.Read();
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const engine::Vec3 way = engine::Rotation({0, 0, degrees}) * engine::Vec3(1, 0, 0);
        int darkest = 255;
        // The head's edge lies about 200 pixels from the centre of this image of 1000 x 1000. The
        // face's pure blue sums to 255 over its channels, so a sum below 160 calls for the dark
        // line.
        for (int radius = 190; radius < 210; ++radius) {
            const glm::ivec2 at = 500.0f + engine::Vec2(way) * static_cast<float>(radius);
            const Pixel pixel = pixels.At(at.x, at.y);
            darkest = std::min(darkest, pixel.r + pixel.g + pixel.b);
        }
        EXPECT_LT(darkest, 160) << degrees;
    }
}

TEST_F(StudioTest, RedrawingOnlyWhatChangedGivesTheSamePicture) {
    engine::Object& head = *root.Child("Head");
    // The changes add up from step to step. The first changes nothing, but the image is still
    // empty then, so the whole picture has to be painted.
    const std::vector<std::function<void()>> steps{
        [] {},
        [&] {
            head.position = {0.3f, 0.4f, 0};
        },
        [&] { head.Get<engine::MeshRenderer>()->SetTexture("_Eyes", nullptr); },
        [&] { head.Get<engine::MeshRenderer>()->opacity = 0.5f; },
        [&] { head.SetActive(false); },
        [&] { root.SetActive(false); },
    };
    GlImage kept(Size);
    ChangedArea changes;
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step]();
        // Even steps pass a value that leaves work over for Finish; odd steps pass none and
        // complete within Update, so Finish has nothing to do.
        studio.Update(View(), kept, changes, step % 2 == 0 ? std::optional(100.0f) : std::nullopt);
        EXPECT_EQ(studio.Finish(), step % 2 == 0);
        EXPECT_TRUE(kept.Read().data == Render().data) << "step " << step;
    }
}

TEST_F(StudioTest, ANewLookWaitsForItsLayersWhileTheFrameBeforeStays) {
    GlImage kept(Size);
    ChangedArea changes;
    studio.Update(View(), kept, changes);
    const Pixels before = kept.Read();
    engine::FindMaterial("Face")->SetTexture("_Lips", engine::LoadTexture("top.svg|#00ff00"));

    auto frame = [&] {
        // The time given has already come when Update starts, so it cannot stay to wait for the
        // layer.
        studio.Update(View(), kept, changes, std::nullopt, std::chrono::steady_clock::now());
        studio.EndFrame(0);
    };
    frame();  // which asks for the new layer
    EXPECT_TRUE(kept.Read().data == before.data);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop ends when the new colour shows or after 20 seconds, so a layer that stays away
    // fails the last comparison instead of hanging the test. Until then the image must equal the
    // old frame, with no half-finished state between.
    while (kept.Read().At(100, 115) != Green && std::chrono::steady_clock::now() < giveUp) {
        ASSERT_TRUE(kept.Read().data == before.data);
        frame();
    }
    EXPECT_TRUE(kept.Read().data == Render().data);
}

TEST_F(StudioTest, BentShapesKeepTheirOwnColours) {
    AddAsset("figure.json", R"({"Figure": {"Hip": {"joint": [0, -1, 0], "Chest": {"joint": [0, 1, 0]}},
        "Left": [{"ball": 0.5, "at": [-1, 0, 0], "bones": [[-0.5, "Hip"], [0.5, "Chest"]], "color": "#ff0000",
                  "unlit": true}],
        "Right": [{"ball": 0.5, "at": [1, 0, 0], "bones": [[-0.5, "Hip"], [0.5, "Chest"]], "color": "#ffff00",
                   "unlit": true}]}})");
    // The head's eyes are red as well and could pass for the left ball.
    root.Child("Head")->SetActive(false);
    engine::LoadModel("figure.json", root);
    // Both balls hang on the same two bones, so this one turn bends them together, yet more than
    // 100 pixels of each colour must remain.
    root.FindBelow("Chest")->turn = engine::Rotation({0, 0, 2});  // which bends both
    const Pixels pixels = Render();
    auto shows = [&](Pixel colour) { return std::ranges::count(pixels.data, colour) > 100; };
    EXPECT_TRUE(shows(Red));
    EXPECT_TRUE(shows(Pixel(255, 255, 0, 255)));
}

TEST_F(StudioTest, ImagesOfEverySizeShareAnEaselWithoutTrace) {
    const Pixels alone = Render();
    GlImage larger(Size * 3);
    studio.Render(View(), larger);
    // The same spot of the face as (100, 115) in the small image, times three.
    EXPECT_EQ(larger.Read().At(300, 345), Red);
    EXPECT_TRUE(Render().data == alone.data);
    studio.EndFrame(100);  // lets the larger easel go
    EXPECT_TRUE(Render().data == alone.data);
}

TEST_F(StudioTest, APicturePaintedInBandsIsTheSameAsOnePaintedWhole) {
    AddAsset("pictures/a.json", R"({"pictures": {"Head": {"model": "scene.json", "only": "Head", "view": [0, 0]}}})");
    const engine::Picture& picture = *engine::LoadSprite("Head")->picture;
    GlImage whole(Size);
    studio.Render(picture, whole);

    Studio fresh{textures};  // which has no texture made yet
    // The bands are painted into an image of their own while the same studio renders the world
    // into another, so work in between must not disturb the unfinished picture.
    GlImage banded(Size);
    fresh.Begin(picture, banded);
    EXPECT_FALSE(fresh.Continue(Size.x * 30.0f, std::chrono::steady_clock::now()));  // waits for the face's layers
    GlImage other(Size);
    int calls = 1;
    // The allowance is 200 x 30 = 6000 pixels a call, or 30 rows. The 200 rows make 6.7 such
    // bands, hence seven.
    for (; !fresh.Continue(Size.x * 30.0f, std::chrono::steady_clock::now()); ++calls)
        fresh.Render(View(), other);  // other work in between
    EXPECT_GE(calls, 1 + 7);          // seven bands of 30 rows
    EXPECT_FALSE(fresh.HasPicture());
    EXPECT_TRUE(banded.Read().data == whole.Read().data);
}

TEST_F(StudioTest, APictureIsQueuedOnceAndFillsItsTransparentFrame) {
    AddAsset("pictures/a.json", R"({"pictures": {"Head": {"model": "scene.json", "only": "Head", "view": [0, 0]}}})");
    const engine::SpriteRef sprite = engine::LoadSprite("Head");
    // Nothing is ready yet, so the id is 0 and the picture is queued. The slightly different size
    // below joins the same job, as the second take from the queue shows.
    EXPECT_EQ(textures.Get(sprite, {60, 60}).id, 0U);
    EXPECT_EQ(textures.Get(sprite, {61, 61}).id, 0U);

    const auto job = textures.TakeQueuedPicture();
    ASSERT_TRUE(job);
    EXPECT_FALSE(textures.TakeQueuedPicture());
    studio.Render(job->picture, job->image);
    // A painted image is still held back until PictureDone; after that the cache hands out the
    // job's own image, not a copy.
    EXPECT_EQ(textures.Get(sprite, {60, 60}).id, 0U);
    textures.PictureDone();
    EXPECT_EQ(textures.Get(sprite, {60, 60}).id, job->image.Id());
    // Row 5 already belongs to the head while row 0 is fully transparent, so the head fills the
    // frame up to a narrow clear edge.
    EXPECT_EQ(job->image.Read().At(32, 5), Blue);
    EXPECT_EQ(job->image.Read().At(32, 0), Pixel(0));
}

}  // namespace
}  // namespace platform
