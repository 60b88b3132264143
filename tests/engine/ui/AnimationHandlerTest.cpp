/*
 * Checks how an object in the interface is shown and hidden through its animation clips, and how
 * markers in a clip run callbacks. The fixture builds one offer that starts inactive, and each
 * test fills its clip table through a reference before showing it. Each clip holds the object's
 * turn at its own number, so reading the turn tells which clip is playing.
 */
#include "engine/ui/AnimationHandler.h"

#include "InterfaceTest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/AnimationTriggerEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneObjectExtensions.h"

namespace engine {
namespace {

using enum EVENT_ANIMATION;
using SceneObjectExtensions::Active;

class AnimationHandlerTest : public test::InterfaceTest {
protected:
    AnimationHandlerTest() {
        offer.SetActive(false);
        offer.Add<ClipPlayer>();
    }
    // 0.4 s long; the offer's turn tells which one plays.
    static ClipRef Marked(float mark) { return MakeClip({.length = 0.4f, .tracks = {{"", "turn", {{0, mark}}}}}); }

    Object& offer = Place(canvas, "Offer", {0, 0}, {200, 200});
    // Refers to the handler's own table, so assigning to it changes the handler directly. It needs
    // `offer`, which must stay declared before it.
    AnimationHandler::AnimationDictionary& clips = offer.Add<AnimationHandler>().m_animationData;
};

TEST_F(AnimationHandlerTest, FadesInThenIdlesAndHidesAfterItsFadeOut) {
    clips = {{FADEIN, Marked(1)}, {IDLE, Marked(2)}, {FADEOUT, Marked(3)}};
    Active(&offer, true);
    // A clip lasts 0.4 s: at 0.3 s the fade-in still plays, and at 0.5 s the idle clip has taken
    // over. Hiding follows the same times, so the offer is still active at 0.3 s.
    Step(0.3);
    EXPECT_EQ(RectOf(offer).turn, 1);
    Step(0.2);
    EXPECT_EQ(RectOf(offer).turn, 2);
    Active(&offer, false);
    Step(0.3);
    EXPECT_EQ(RectOf(offer).turn, 3);
    EXPECT_TRUE(offer.ActiveSelf());
    Step(0.2);
    EXPECT_FALSE(offer.ActiveSelf());
}

TEST_F(AnimationHandlerTest, ShowingCancelsAPendingHide) {
    // Without clips the hide waits for the next frame, with a fade-out for the clip's end. The
    // full second outlasts both, so a hide that was not cancelled would show.
    for (const bool fades : {false, true}) {
        if (fades) clips = {{FADEOUT, Marked(3)}};
        Active(&offer, true);
        Active(&offer, false);
        Active(&offer, true);
        Step(1);
        EXPECT_TRUE(offer.ActiveSelf());
    }
}

TEST_F(AnimationHandlerTest, AnEmptyFadeOutSlotKeepsItAndAMissingOneHidesItWithTheFrame) {
    // An entry without a clip differs from no entry at all: the first keeps the offer shown, the
    // second hides it, though only once the next frame runs.
    clips = {{FADEOUT, nullptr}};
    Active(&offer, true);
    Active(&offer, false);
    Step(1);
    clips.clear();
    Active(&offer, false);
    EXPECT_TRUE(offer.ActiveSelf());
    Frame();
    EXPECT_FALSE(offer.ActiveSelf());
}

TEST_F(AnimationHandlerTest, AClickPlaysItsClipAndThenHides) {
    clips = {{BUTTON_CLICKED, Marked(4)}};
    offer.Add<Button>();
    offer.SetActive(true);
    Frame();
    Tap({100, 100});
    EXPECT_EQ(RectOf(offer).turn, 4);
    Step(0.5);
    EXPECT_FALSE(offer.ActiveSelf());
}

TEST_F(AnimationHandlerTest, AMarkerRunsEachRegisteredCallbackOnce) {
    struct Counter : Component {
        void Count() { ++count; }
        int count = 0;
    };
    auto& counter = canvas.Add<Counter>();
    auto& events = offer.Add<AnimationTriggerEvent>();
    // The same callback is registered twice on purpose and must still count once. The "Unknown"
    // marker has no callback and must do no harm. After the removal, triggering "End" by hand adds
    // nothing.
    events.AddAnimationEvent("End", counter, &Counter::Count);
    events.AddAnimationEvent("End", counter, &Counter::Count);
    offer.SetActive(true);
    offer.Get<ClipPlayer>()->Play(MakeClip({.length = 0.2f, .events = {{0.05f, "Unknown"}, {0.1f, "End"}}}));
    Step(0.3);
    events.RemoveAnimationEvent("End", counter, &Counter::Count);
    events.TriggerEvent("End");
    EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace engine
