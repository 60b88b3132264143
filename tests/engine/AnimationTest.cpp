/*
 * Checks clips, tweens, the animator and timelines by stepping a test world through time and
 * reading the values they leave on objects. Clips and controllers are written as JSON in the
 * tests. A key holds its time first, then the values, and perhaps an ease, so [2, 4, 0, 0,
 * "linear"] means x = 4 at two seconds.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Assets.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

ClipRef ClipOf(std::string_view json) {
    return ReadClip("Clip", Json::Parse(json), "test");
}

struct MarkerCount : Component {
    // Counts only when both the name and the argument match, so a marker that loses its argument
    // on the way shows up as a missing count.
    void AnimationEvent(std::string_view name, std::string_view argument) override {
        count += name == "Sound" && argument == "tap" ? 1 : 0;
    }
    int count = 0;
};

TEST(Animation, ATweenRunsOnWhileItsOwnerIsHiddenAndCompletesOnce) {
    test::TestWorld test;
    Object& owner = test.AddRoot("Owner");
    float value = -1;
    int completions = 0;
    const Tween tween = Tween::Value(owner, 0.0f, 10, 1, [&](float now) { value = now; })
                            .SetEase(Ease::Linear)
                            .SetDelay(0.5f)
                            .OnComplete([&] { ++completions; });
    owner.SetActive(false);
    test.Frame(0.4);
    EXPECT_EQ(value, -1);
    // One second has now passed: 0.5 went to the delay, and the other 0.5 of a one-second tween
    // from 0 to 10 gives 5.
    test.Frame(0.6);
    EXPECT_NEAR(value, 5, 0.01);
    tween.Complete();
    test.Step(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST(Animation, MarkersOfALoopFireOnceARoundAndReachAncestors) {
    test::TestWorld test;
    Object& root = test.AddRoot("Root");
    const auto& markers = root.Add<MarkerCount>();
    root.AddChild("Player").Add<ClipPlayer>().Play(
        ClipOf(R"({"length": 1, "loop": true, "events": [[0, "Sound", "tap"]]})"));
    // The marker at time 0 is met at 0, 1 and 2 seconds, which makes three in 2.5 seconds.
    test.Step(2.5);
    EXPECT_EQ(markers.count, 3);
}

TEST(Animation, AnAnimatorFollowsConditionsTriggersAndWeights) {
    test::TestWorld test;
    Object& figure = test.AddRoot("Figure");
    const Object& arm = figure.AddChild("Arm");
    auto& animator = figure.Add<Animator>(ReadController(Json::Parse(R"({
        "clips": {"Idle": {}, "Sit": {"tracks": {"Arm:move": [[0, 0, 2, 0]]}},
                  "Wave": {"length": 1, "tracks": {"Arm:move": [[0, 0, 7, 0]]}},
                  "Bag": {"tracks": {"Arm:move": [[0, 0, 10, 0]]}}},
        "layers": [{"states": [{"clip": "Wave", "trigger": "Hello"}, {"clip": "Sit", "when": {"isSitting": true}}, {"clip": "Idle"}]},
                   {"weight": "Bag", "additive": true, "states": [{"clip": "Bag"}]}]})"),
                                                         "test"));
    const auto heightAfter = [&](double seconds) {
        test.Step(seconds);
        return arm.move.y;
    };
    EXPECT_EQ(heightAfter(0.1), 0);
    animator.SetBool("isSitting", true);
    // Halfway between Idle's 0 and Sit's 2: the change is blended, not a jump, and it is over by
    // the next check.
    EXPECT_NEAR(heightAfter(0.125), 1, 0.25);
    EXPECT_EQ(heightAfter(0.5), 2);
    // Wave stands before Sit in the list, so the trigger wins although isSitting still holds. When
    // its one second is over, the arm falls back to Sit.
    animator.SetTrigger("Hello");
    EXPECT_EQ(heightAfter(0.5), 7);
    EXPECT_EQ(heightAfter(1), 2);
    // The additive layer adds its share to the layer below: 2 + 0.5 * 10 = 7.
    animator.SetFloat("Bag", 0.5f);
    EXPECT_EQ(heightAfter(0.1), 7);
}

TEST(Animation, ATimelineReachesOtherObjectsAndPutsThemBack) {
    test::TestWorld test;
    const Object& sofa = test.AddRoot("Sofa");
    Object& scene = test.AddRoot("CutScene");
    // The timeline is added to a hidden object, so that activation is what starts it.
    scene.SetActive(false);
    auto& timeline = scene.Add<Timeline>(ClipOf(R"({"length": 2, "tracks": {
        "Sofa:position": [[0, 0, 0, 0], [2, 4, 0, 0, "linear"]], "Sofa:active": [[0, 1], [1.5, 0]]}})"));
    int stops = 0;
    timeline.stopped.Add(scene, [&] { ++stops; });

    scene.SetActive(true);
    test.Step(1);
    timeline.Pause();
    // Paused time does not count: the sofa stays at x = 2, half of its way to 4. The 0.7 seconds
    // after Resume lead to 1.7, past the key at 1.5 that hides it.
    test.Step(5);
    EXPECT_NEAR(sofa.position.x, 2, 0.01);
    EXPECT_TRUE(sofa.ActiveSelf());
    timeline.Resume();
    test.Step(0.7);
    EXPECT_FALSE(sofa.ActiveSelf());
    test.Step(1);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(sofa.ActiveSelf());
    EXPECT_EQ(sofa.position.x, 0);
}

TEST(Animation, AMalformedClipIsNamed) {
    // In turn: a track without a property, keys that go back in time, an unknown ease, and a bare
    // word instead of an object.
    for (const char* json : {R"({"tracks": {"Arm": [[0, 1]]}})", R"({"tracks": {"Arm:move": [[1, 1], [0, 2]]}})",
                             R"({"tracks": {"Arm:move": [[0, 1, "wobbly"]]}})", "nothing"})
        EXPECT_THROW(ClipOf(json), AssetError) << json;
}

}  // namespace
