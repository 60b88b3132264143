/*
 * Drives the camera handler with made-up finger and wheel events, and the follower with
 * hand-placed objects. Each event is pushed into the world's input and followed by a frame, so the
 * handler sees them one at a time. The handler is added to the fixture's camera in the
 * constructor, which starts the field of view at 40.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "game/room/CameraHandler.h"
#include "game/room/FollowObject.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;

class SceneHelpers : public testing::Test, protected test::TestWorld {
protected:
    SceneHelpers() {
        camera.SetFieldOfView(40);
        camera.Owner().Add<CameraHandler>();
        Frame();
    }

    void Finger(Kind kind, float y, int finger = 0) {
        world.Input().Push({kind, {100, y}, finger});
        Frame();
    }
    float Depth() const { return camera.Owner().position.z; }

    engine::Camera& camera = AddRoot("Camera").Add<engine::Camera>();
};

// The finger travels 192 pixels, which is worth 6 units of depth. Just after the moves the camera
// has covered less than half of that, and it arrives after the release.
TEST_F(SceneHelpers, APanIgnoresTheFingerWhileItMovesAndCatchesUpOnRelease) {
    for (const bool touch : {false, true}) {
        senses.system.info.touchSupported = touch;
        camera.Owner().position.z = 0;
        Finger(Kind::Down, 100);
        Finger(Kind::Move, 196);  // a tenth of the screen
        Finger(Kind::Move, 292);
        Step(0.05);
        EXPECT_GT(Depth(), 0);
        EXPECT_LT(Depth(), 3);
        Finger(Kind::Up, 292);
        Step(1);
        EXPECT_NEAR(Depth(), 6, 1e-3) << touch;
    }
}

TEST_F(SceneHelpers, TheCameraStaysWithinItsBounds) {
    Finger(Kind::Down, 950);
    Finger(Kind::Move, 10);
    Finger(Kind::Up, 10);
    Step(1);
    // At the pan's rate of 32 pixels to a unit, this drag of 940 pixels would lead about 29 units
    // back, but the bound stops it at -10.
    EXPECT_EQ(Depth(), -10);

    world.Input().Push({.kind = Kind::Wheel, .wheel = 4});
    Frame();
    EXPECT_EQ(camera.FieldOfView(), 38);

    senses.system.info.touchSupported = true;
    Finger(Kind::Down, 100, 0);
    Finger(Kind::Down, 600, 1);
    Finger(Kind::Move, 500, 1);
    // The fingers close from 500 to 400 pixels apart, and those 100 pixels widen the view from 38
    // to 43 degrees. Closing to 10 pixels would add 19.5 more at that rate, so the next check
    // meets the upper bound of 55.
    EXPECT_NEAR(camera.FieldOfView(), 43, 1e-3);
    Finger(Kind::Move, 110, 1);
    EXPECT_EQ(camera.FieldOfView(), 55);
}

TEST_F(SceneHelpers, AFollowerKeepsBothOffsetsUnderAnyParent) {
    engine::Object& leader = AddRoot("Leader");
    leader.position = {1, 0, 0};
    leader.rotation = engine::Rotation({0, 90, 0});
    engine::Object& parent = AddRoot("Parent");
    parent.position = {5, 5, 5};
    parent.rotation = engine::Rotation({30, 0, 0});
    auto& follower = parent.AddChild("Follower").Add<FollowObject>();
    follower.ObjectToFollow = leader;
    follower.WorldOffset = {0, 1, 0};
    follower.LocalOffset = {0, 0, 2};
    follower.MatchRotation = true;
    Frame();
    // Turned by the leader's 90 degrees about y, the local offset (0, 0, 2) becomes (2, 0, 0).
    // With the leader at (1, 0, 0) and the unturned world offset (0, 1, 0) that makes (3, 1, 0),
    // whatever the parent does.
    EXPECT_LT(glm::distance(follower.Owner().WorldPosition(), engine::Vec3(3, 1, 0)), 1e-4);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(follower.Owner().WorldRotation(), leader.rotation)), 1, 1e-5);
}

}  // namespace
}  // namespace game
