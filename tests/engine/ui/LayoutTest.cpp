/*
 * Checks where rectangles, rows, columns, grids and texts end up on the screen. Most tests place
 * objects on the fixture's canvas, run a frame so that the layouts take effect, and compare
 * whole-pixel boxes with values worked out by hand. Positions count from the bottom left. Padding
 * is given as left, top, right, bottom.
 */
#include "engine/ui/Layout.h"

#include "InterfaceTest.h"
#include "engine/device/Fonts.h"
#include "engine/ui/CanvasExtensions.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using LayoutTest = test::InterfaceTest;

// Left, bottom, width and height, in whole pixels.
std::array<int, 4> Pixels(Object& object) {
    const Box box = RectOf(object).WorldBox();
    const glm::ivec4 rounded = glm::round(Vec4(box.min, box.Size()));
    return {rounded.x, rounded.y, rounded.z, rounded.w};
}

TEST_F(LayoutTest, RectsFollowTheScreenAndTheirParents) {
    // Half the usual width makes a canvas unit half a pixel, so the canvas is 1080 x 2520 units.
    world.SetScreenSize({540, 1260});
    Object& bar = Place(canvas, "Bar", {0, -200}, {0, 200});
    RectOf(bar).anchorMin = {0, 1};
    RectOf(bar).anchorMax = {1, 1};
    Rect& icon = RectOf(Place(bar, "Icon", {100, 0}, {100, 40}));
    icon.rotation = 90;
    // The bar hangs from the top edge: 200 units are 100 pixels, from 1160 to 1260. The icon turns
    // about its bottom left corner, so its 40 units of height extend to the left, from x = 60 to
    // 100, which is 30 to 50 in pixels. The point (60, 1170) would be inside only if it were not
    // turned.
    EXPECT_EQ(Pixels(bar), (std::array{0, 1160, 540, 100}));
    EXPECT_EQ(Pixels(icon.Owner()), (std::array{30, 1160, 20, 50}));
    EXPECT_TRUE(icon.ContainsScreenPoint({40, 1200}));
    EXPECT_FALSE(icon.ContainsScreenPoint({60, 1170}));

    icon.SetWorldPosition({270, 630});
    EXPECT_EQ(Canvas::ToLocal(icon.WorldPosition()), Vec2(0));
    EXPECT_EQ(CanvasExtensions::ScreenToCanvasPosition(*canvas.Get<Canvas>(), {0, 0}), Vec2(-540, -1260));
    // The bar's two lower corners, at height 1160, are inside the box; the upper two, at 1260, are
    // above it.
    EXPECT_EQ(CanvasExtensions::CountCornersVisibleFrom(RectOf(bar), Box{{-1, 1000}, {600, 1200}}), 2);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
    Object& row = Place(canvas, "Row", {0, 0}, {1000, 200});
    row.Add<Layout>(Layout::Axis::Row, 20).padding = {10, 30, 10, 10};
    Object& fixed = Place(row, "Fixed", {}, {100, 60});
    Object& flexible = row.AddChild("Flexible");
    RectOf(flexible).flexible = 1;
    Frame();
    // The flexible child gets 1000 - 10 - 10 - 20 - 100 = 860. The padding leaves 160 of the
    // height, and the fixed child is centred in it at 10 + (160 - 60) / 2 = 60.
    EXPECT_EQ(Pixels(fixed), (std::array{10, 60, 100, 60}));
    EXPECT_EQ(Pixels(flexible), (std::array{130, 10, 860, 160}));

    flexible.MoveToFirst();
    Frame();
    // Now it follows the flexible child: 10 + 860 + 20 = 890.
    EXPECT_EQ(Pixels(fixed)[0], 890);
    fixed.SetActive(false);
    Frame();
    // An inactive child gives up its spacing too, so 980 is left and not 960.
    EXPECT_EQ(Pixels(flexible), (std::array{10, 10, 980, 160}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsTextsWithinTheFrame) {
    Object& column = Place(canvas, "Column", {0, 0}, {300, 0});
    column.Add<Layout>(Layout::Axis::Column, 10).fitLength = true;
    Object& label = column.AddChild("Label");
    label.Add<Rect>();
    auto& text = label.Add<Text>("Hello");
    label.Add<FitToText>().text = text;
    Place(column, "Footer", {}, {50, 50});
    Frame();
    const int oneLine = Pixels(label)[3];

    text.SetText("Hello there, dear reader");
    // A single frame must settle the whole chain: the text wraps, the label grows, and then the
    // column. The 60 further down are the footer's 50 and the spacing of 10.
    Frame();
    EXPECT_NEAR(Pixels(label)[3], 2 * oneLine, 1);
    EXPECT_EQ(Pixels(column)[3], Pixels(label)[3] + 60);
    EXPECT_EQ(text.LayoutIn(RectOf(label).Size()).size, text.style.size);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTop) {
    Object& owner = Place(canvas, "Grid", {0, 0}, {1000, 0});
    auto& grid = owner.Add<GridLayout>();
    grid.spacing = 20;
    grid.padding = {40, 5, 20, 15};
    for (int i = 0; i < 4; ++i) owner.AddChild("Cell").Add<Rect>();
    Frame();
    // Three cells of 300 with two gaps of 20 fill the 940 between the paddings, so the fourth
    // starts a new row. The height is 5 + 100 + 20 + 100 + 15 = 240.
    EXPECT_EQ(Pixels(owner)[3], 240);
    EXPECT_EQ(Pixels(*owner.Children()[2]), (std::array{680, 135, 300, 100}));
    EXPECT_EQ(Pixels(*owner.Children()[3]), (std::array{40, 15, 300, 100}));
}

TEST_F(LayoutTest, ATextWrapsThenShrinksThenIsCutShortAndNeverLeavesItsBox) {
    struct Case {
        const char* text;
        Vec2 box;
        int lines;
        bool shrunk;
        bool shortened;
    };
    // "Party Heels" wraps when there is height for two lines and shrinks when there is not. A
    // single word shrinks before it is broken, but the row of W's is too long even for that and
    // takes two lines. The Greek text ends in a byte that is not valid UTF-8, which must not upset
    // the layout. The last box is too narrow for even one letter.
    for (const Case& c : std::initializer_list<Case>{
             {"Party Heels", {400, 50}, 1, false, false},
             {"Party Heels", {150, 100}, 2, false, false},
             {"Party\nHeels 👠", {400, 100}, 2, false, false},
             {"Party Heels", {180, 45}, 1, true, false},
             {"Unbreakable", {200, 200}, 1, true, false},
             {"WWWWWWWWWWWWWWWW", {200, 200}, 2, true, false},
             {"Ένα όνομα που δεν τελειώνει ποτέ \xff", {200, 30}, 1, true, true},
             {"W", {10, 40}, 1, true, true},
         }) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = LayOutText(TheDevice().fonts, c.text, {}, c.box);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.size < TextStyle().size, c.shrunk);
        EXPECT_EQ(layout.shortened, c.shortened);
        for (const PlacedGlyph& placed : layout.glyphs) {
            // The opposite corner of the glyph, from its advance and the height of a capital. Both
            // corners may pass the box by at most half a unit.
            const Vec2 far = placed.pen + Vec2(TheDevice().fonts.Advance(placed.glyph), Fonts::CapHeight) * layout.size;
            EXPECT_TRUE(Grown({{0, 0}, c.box}, 0.5f).Contains(placed.pen) &&
                        Grown({{0, 0}, c.box}, 0.5f).Contains(far));
        }
    }
}

}  // namespace
}  // namespace engine
