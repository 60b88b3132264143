/*
 * Swipes over a view 500 wide with content 2500 wide and reads where the content's left edge ends
 * up. That edge runs from 0 at the start to -2000 at the end, which is the range behind the
 * numbers in the tests. The fixture places the view and the content, and each test adds the kind
 * of scroll view it examines.
 */
#include "InterfaceTest.h"
#include "engine/ui/SnapCarousel.h"

namespace engine {
namespace {

class ScrollTest : public test::InterfaceTest {
protected:
    template <class View>
    View& AddView() {
        auto& view = viewport.Add<View>();
        view.content = RectOf(content);
        return view;
    }
    // The moves split the distance evenly, so fewer of them make a faster swipe. The last one
    // already lands on the end point, and the release adds no distance.
    void Swipe(float from, float to, int frames) {
        Send(Kind::Down, {from, 100});
        for (int i = 1; i <= frames; ++i) Send(Kind::Move, {glm::mix(from, to, 1.0f * i / frames), 100});
        Send(Kind::Up, {to, 100});
    }
    float Left() { return RectOf(content).WorldBox().min.x; }

    // Has to stay above content, whose initializer places it inside this object.
    Object& viewport = Place(canvas, "View", {0, 0}, {500, 200});
    Object& content = Place(viewport, "Content", {0, 0}, {2500, 200});
};

TEST_F(ScrollTest, CoastsAfterASwipeAndSpringsBackFromItsEnds) {
    auto& view = AddView<ScrollView>();
    Listen(Place(content, "Clipped", {600, 0}, {100, 200}));
    // The point is on the child but beyond the view's edge at 500, where the content is clipped.
    Tap({650, 100});
    EXPECT_EQ(Heard(), "");

    Swipe(400, 200, 10);
    Step(3);
    // The finger moved only 200; the rest is coasting after the release.
    EXPECT_LT(Left(), -400);

    view.ScrollToStart();
    Swipe(50, 450, 20);
    // Pulled 400 past the start, the content follows by less than the finger's travel, then
    // springs back to exactly 0.
    EXPECT_GT(Left(), 50);
    EXPECT_LT(Left(), 250);
    Step(1);
    EXPECT_EQ(Left(), 0);

    view.SetNormalizedPosition(1);
    EXPECT_EQ(Left(), -2000);
    RectOf(content).sizeDelta.x = 800;
    view.UpdateBounds();
    // Content 800 wide leaves 800 - 500 = 300 to scroll, so the old position is pulled in to -300.
    EXPECT_EQ(Left(), -300);
}

TEST_F(ScrollTest, ASecondFingerNeitherMovesNorEndsTheDrag) {
    AddView<ScrollRectSingleTouch>();
    Send(Kind::Down, {400, 100});
    Send(Kind::Move, {300, 100});
    Send(Kind::Down, {450, 50}, 1);
    Send(Kind::Move, {50, 50}, 1);
    Send(Kind::Up, {50, 50}, 1);
    EXPECT_EQ(Left(), -100);
    Send(Kind::Move, {250, 100});
    EXPECT_EQ(Left(), -150);
}

TEST_F(ScrollTest, ACarouselComesToRestOnAPage) {
    auto& carousel = AddView<SnapCarousel>();
    for (int i = 0; i < 3; ++i) carousel.PushPage(Place(canvas, "Page", {0, 0}, {100, 100}));
    carousel.onRelease.Add(canvas, [&](int page) { heard += std::to_string(page); });

    // This swipe is too short and slow to leave page 0. The next one, 100 in four moves, turns to
    // page 1, whose centre rests at 250, the middle of the view.
    Swipe(400, 340, 60);
    Step(1);
    Swipe(400, 300, 4);
    Step(1);
    EXPECT_EQ(RectOf(*content.Children()[1]).WorldPosition().x, 250);
    // There are three pages, so 7 stops at the last, page 2, which is reported too.
    carousel.MoveTo(7);
    EXPECT_EQ(Heard(), "012");
}

}  // namespace
}  // namespace engine
