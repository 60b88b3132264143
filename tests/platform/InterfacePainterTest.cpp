/*
 * Paints interface objects with the real painter into an offscreen framebuffer and reads the
 * pixels back. The box test reduces a picture to six sample points written as a string, so that a
 * shape or fill can be compared at a glance; the glyph test looks for any lit pixel.
 */
#include "platform/gl/InterfacePainter.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/gl/GlWindow.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using engine::Image;

// A screen of 1080 x 1080 pixels, cleared to black; shapes are white.
class InterfacePainterTest : public testing::Test {
protected:
    static constexpr int Side = 1080;

    // The hidden window is only 16 x 16, so the tests bring their own framebuffer. It stays bound,
    // which is what lets Paint clear it and read from it.
    InterfacePainterTest() {
        canvas.Add<engine::Canvas>();
        GLuint target = 0;
        glGenRenderbuffers(1, &target);
        glBindRenderbuffer(GL_RENDERBUFFER, target);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Side, Side);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);
        glViewport(0, 0, Side, Side);
        engine::RectOf(widget).SetSize({400, 400});
    }

    std::vector<glm::u8vec4> Paint() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter.Paint(test.world, {0, 0, Side, Side});
        std::vector<glm::u8vec4> pixels(size_t{Side} * Side);
        glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // Which of the widget's quarters are lit, clockwise from the top right; then its corner, and the screen beside it.
    std::string Lit() {
        const auto pixels = Paint();
        std::string lit;
        // Offsets are from the centre, with y upwards because glReadPixels starts at the bottom
        // row. The widget reaches 200 each way. With a radius of 100 the corner's arc is centred
        // on (100, 100), so (190, 190) lies about 127 away and stays dark.
        for (const glm::ivec2 at : {glm::ivec2(90, 90), {90, -90}, {-90, -90}, {-90, 90}, {190, 190}, {300, 0}})
            lit += pixels[(Side / 2 + at.y) * Side + Side / 2 + at.x].r > 128 ? '#' : '.';
        return lit;
    }

    // Declared first, since the members below and the constructor's body need its GL context, and
    // destroyed last for the same reason.
    GlWindow window{"test", 16, 16, GlWindow::Mode::Hidden};
    test::TestWorld test{test::TestWorld::Assets::Shipped, {Side, Side}};
    TextureCache textures;
    InterfacePainter painter{textures};
    GLuint framebuffer = 0;
    engine::Object& canvas = test.AddRoot("Canvas");
    engine::Object& widget = canvas.AddChild("Widget");
};

TEST_F(InterfacePainterTest, RoundsFillsAndSurroundsABox) {
    auto& image = widget.Add<Image>(engine::Color(1), engine::BoxStyle{.radius = 100});
    EXPECT_EQ(Lit(), "####..");
    image.SetFillAmount(0.5f);
    EXPECT_EQ(Lit(), "..##..");
    image.fillMethod = Image::FillMethod::Radial;
    // A radial fill runs clockwise from the top, so a quarter lights the top right alone. The
    // plain fill above grew from the left.
    image.SetFillAmount(0.25f);
    EXPECT_EQ(Lit(), "#.....");
    image.SetFillAmount(0.75f);
    EXPECT_EQ(Lit(), "###...");
    image.SetFillAmount(1);
    image.shape = Image::Shape::Surround;
    EXPECT_EQ(Lit(), "....##");
}

TEST_F(InterfacePainterTest, NoGlyphIsLostWhenTheAtlasFillsUp) {
    auto& text = widget.Add<engine::Text>();
    text.style.size = 380;
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        text.SetText(std::string(1, letter));
        // Each of the 58 characters from A to z must show in the very first painting after the
        // change, even when the atlas has to make room for it.
        const auto first = Paint();
        ASSERT_TRUE(std::ranges::any_of(first, [](glm::u8vec4 pixel) { return pixel.r > 0; })) << letter;
    }
}

}  // namespace
}  // namespace platform
