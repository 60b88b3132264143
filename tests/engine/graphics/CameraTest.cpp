/*
 * Checks that a camera follows the virtual cameras in its world, converts between world and
 * screen, and that rays find colliders. The fixture supplies one camera object and a helper that
 * adds views. Tests place objects, advance time with Frame or Step where motion matters, and then
 * read the camera's position, a projected point or a ray hit.
 */
#include "engine/graphics/Camera.h"

#include <gtest/gtest.h>

#include "engine/graphics/BoxCollider.h"
#include "engine/graphics/CameraDirector.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

struct CameraTest : testing::Test, test::TestWorld {
    Object& AddView(float x, float blendSeconds, int priority = 0) {
        Object& view = AddRoot("View");
        view.position = {x, 0, 0};
        auto& virtualCamera = view.Add<VirtualCamera>();
        virtualCamera.blendSeconds = blendSeconds;
        virtualCamera.priority = priority;
        return view;
    }

    Object& eye = AddRoot("Camera");
    Camera& camera = eye.Add<Camera>();
};

TEST_F(CameraTest, GlidesToTheLatestViewAndFallsBack) {
    eye.Add<CameraDirector>();
    AddView(1, 1);
    Frame();
    EXPECT_FLOAT_EQ(eye.position.x, 1) << "the first view is a cut";

    // Half of the one-second blend from x = 1 to x = 3 gives 2.
    Object& near = AddView(3, 1);
    Step(0.5);
    EXPECT_NEAR(eye.position.x, 2, 0.01f);
    Object& cut = AddView(9, 0);
    // This view is added last, but its lower priority keeps it from winning over the one at 9.
    AddView(-5, 0, -1);
    Frame();
    EXPECT_FLOAT_EQ(eye.position.x, 9);

    // With both later views off, the first takes over again with its own one-second blend: halfway
    // from 9 to 1 is 5, and after 1.1 s in total the camera rests exactly on 1.
    near.SetActive(false);
    cut.SetActive(false);
    Step(0.5);
    EXPECT_NEAR(eye.position.x, 5, 0.01f);
    Step(0.6);
    EXPECT_FLOAT_EQ(eye.position.x, 1);
}

TEST_F(CameraTest, ATallerScreenKeepsTheWidthAndRaysMeetTheirPoints) {
    eye.position = {1, 2, 5};
    eye.AimAt({0, 1, 0});
    camera.lens.shift = 0.1f;
    // The conversions below have to work for a camera that is not running.
    camera.SetEnabled(false);
    const Vec3 point(0.6f, 1.4f, 0.3f);
    const float across = camera.WorldToViewport(point).x;

    world.SetScreenSize({540, 1260});
    EXPECT_NEAR(camera.WorldToViewport(point).x, across, 1e-5f);
    // The point aimed at would be at mid-height, 0.5; the lens shift of 0.1 moves it to 0.6.
    EXPECT_NEAR(camera.WorldToViewport({0, 1, 0}).y, 0.6f, 1e-5f);
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(point));
    EXPECT_LT(glm::distance(ray.direction, glm::normalize(point - eye.position)), 1e-4f);
}

TEST_F(CameraTest, RaysHitTheNearestRunningColliderOfTheirLayers) {
    auto addBox = [&](Vec3 position, int layer) -> Object& {
        Object& box = AddRoot("Box");
        box.position = position;
        box.scale = Vec3(2);
        box.Add<BoxCollider>().layer = layer;
        return box;
    };
    // Scaled by 2, the boxes reach 1 from their centres. The ray runs from the origin down -z: the
    // first box is behind it, the second spans x 0.5 to 2.5 and is missed, the third is off, so
    // the last is entered at z = -5. A mask with only layer 3 skips that one and enters the box at
    // -9 at z = -8.
    addBox({0, 0, 4}, 0);
    addBox({1.5f, 0, -2}, 0);
    addBox({0, 0, -3}, 0).SetActive(false);
    addBox({0, 0, -9}, 3);
    addBox({0, 0, -6}, 0);

    EXPECT_FLOAT_EQ(Raycast({}).value().distance, 5);
    EXPECT_FLOAT_EQ(Raycast({}, 1 << 3).value().point.z, -8);
    EXPECT_FALSE(Raycast({}, 1 << 4));
}

}  // namespace
}  // namespace engine
