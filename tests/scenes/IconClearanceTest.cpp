#include "scenes/economy/IconClearance.h"

#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Rect.h"
#include "game/economy/EconomyOnScreenItem.h"

namespace scenes {
namespace {

using engine::Object;
using engine::RectOf;
using engine::Vec2;

// A screen of 1080 x 1920 units with an offer at its left and icons of 100 x 100 below it.
class IconClearanceTest : public test::InterfaceTest {
protected:
    IconClearanceTest() {
        KeepIconsClearOf(layer, [this] { return std::vector<engine::Handle<engine::Rect>>{RectOf(offer)}; });
    }

    Object& AddIcon(std::string name, Vec2 corner) {
        Object& icon = Place(layer, std::move(name), corner, {100, 100});
        icon.Add<game::EconomyOnScreenItem>();
        return icon;
    }
    static Vec2 Corner(Object& object) { return RectOf(object).WorldBox().min; }

    // Whether the frame placed the icons.
    bool PlacedInFrame() {
        const int before = IconPlacings(layer);
        Frame();
        return IconPlacings(layer) > before;
    }

    Object& side = Place(canvas, "Side", {0, 0}, {1080, 1920});
    Object& offer = Place(side, "Offer", {0, 1000}, {200, 200});
    Object& layer = Place(canvas, "Icons", {0, 0}, {1080, 1920});
};

TEST_F(IconClearanceTest, TheIconsArePlacedAgainOnlyWhenWhatTheyClearChanges) {
    Object& free = AddIcon("Free", {500, 200});
    Object& covered = AddIcon("Covered", {80, 1050});
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(free), Vec2(500, 200));
    EXPECT_EQ(Corner(covered), Vec2(216, 1050));  // right past the offer and its gap is the least way

    const auto still = [&](const char* step) {
        const Vec2 before = Corner(covered);
        for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(PlacedInFrame()) << step;
        EXPECT_EQ(Corner(covered), before) << step;
    };
    still("nothing changes");
    offer.SetActive(false);
    still("the offer hides");
    offer.SetActive(true);
    RectOf(offer).move = {0, 400};
    RectOf(offer).stretch = Vec2(0.5f);
    still("the offer's clip of coming");
    RectOf(offer).move = Vec2(0);
    RectOf(offer).stretch = Vec2(1);

    RectOf(offer).anchoredPosition.y = 500;
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(covered), Vec2(80, 1050));
    RectOf(side).anchoredPosition.y = 550;  // what the offer lies in moves it back
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(covered), Vec2(216, 1050));

    Object& came = AddIcon("Came", {220, 1050});  // where the covered one was put
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(came), Vec2(220, 1050));
    EXPECT_NE(Corner(covered), Vec2(216, 1050));
    came.Destroy();
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(covered), Vec2(216, 1050));

    RectOf(free).anchoredPosition = {40, 1100};  // the tab gives it a new place, under the offer
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(free), Vec2(40, 1266));  // up past the offer is less far than right past the covered one
    RectOf(side).anchoredPosition.y = 0;
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(free), Vec2(40, 1100));  // its new place, not the first one
    EXPECT_EQ(Corner(covered), Vec2(80, 1050));

    RectOf(covered).pivot = {0, 1};  // it hangs from its place, down into the offer
    RectOf(covered).sizeDelta = {100, 600};
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(covered), Vec2(216, 450));
    still("after it grew");
}

TEST_F(IconClearanceTest, AWindowOfAnotherShapePlacesThemAgain) {
    Object& icon = AddIcon("Icon", {80, 1050});
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(icon), Vec2(216, 1050));
    world.SetScreenSize({540, 960});  // the same shape, at half the pixels
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_EQ(Corner(icon), Vec2(108, 525));
    world.SetScreenSize({540, 1260});  // taller: the offer, held to the bottom, stays where it was
    EXPECT_TRUE(PlacedInFrame());
    EXPECT_FALSE(PlacedInFrame());
}

}  // namespace
}  // namespace scenes
