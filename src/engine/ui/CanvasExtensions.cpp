/*
 * Converts viewport, screen and world positions to canvas units, and tests how much of a rectangle
 * lies within bounds. The conversions all pass through viewport fractions, and the visibility
 * tests all rest on counting corners.
 */
#include "engine/ui/CanvasExtensions.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/World.h"

namespace engine::CanvasExtensions {

Vec2 ViewportToCanvasPosition(const Canvas& /*canvas*/, Vec2 viewportPosition) {
    // Viewport positions run from 0 to 1, so 0.5 is the centre: on a 540 by 960 screen, (1, 1)
    // gives (540, 960) units.
    return (viewportPosition - 0.5f) * Canvas::Size();
}

Vec2 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
    return ViewportToCanvasPosition(canvas, screenPosition / World::Current().ScreenSize());
}

Vec2 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    // With neither a given nor a main camera, the result is the canvas centre.
    return camera ? ViewportToCanvasPosition(canvas, camera->WorldToViewport(worldPosition)) : Vec2(0);
}

Box RectTransformToScreenSpace(const Rect& rectangle) {
    const auto [box, toWorld] = rectangle.WorldFrame();
    // Scale takes only the axes' lengths, so the box stays upright and ignores rotation.
    const Vec2 half = box.Size() * toWorld.Scale() * 0.5f;
    return {toWorld.origin - half, toWorld.origin + half};
}

int CountCornersVisibleFrom(const Rect& rectangle, const Box& bounds) {
    const auto inside = [&](Vec2 corner) { return bounds.Contains(corner); };
    return static_cast<int>(std::ranges::count_if(rectangle.WorldCorners(), inside));
}

bool IsFullyVisibleFrom(const Rect& rectangle, const Box& bounds) {
    // Bounds are convex, so four corners inside mean the whole rectangle is inside.
    return CountCornersVisibleFrom(rectangle, bounds) == 4;
}

bool IsVisibleFrom(const Rect& rectangle, const Box& bounds) {
    return CountCornersVisibleFrom(rectangle, bounds) > 0;
}

int CountCornersVisibleFrom(const Rect& rectangle, const Camera* camera, float offsetWidth, float offsetHeight) {
    const Vec2 offset(offsetWidth, offsetHeight);
    // Positive offsets shrink the area on both sides: 20 and 30 on a 540 by 960 screen leave (20,
    // 30) to (520, 930).
    const Box bounds{offset, World::Current().ScreenSize() - offset};
    const auto inside = [&](Vec2 corner) {
        return bounds.Contains(camera ? Vec2(camera->WorldToScreen(Vec3(corner, 0))) : corner);
    };
    return static_cast<int>(std::ranges::count_if(rectangle.WorldCorners(), inside));
}

bool IsFullyVisibleFrom(const Rect& rectangle, const Camera* camera, float offsetWidth, float offsetHeight) {
    // Unlike the tests against a box, those with a camera count an inactive object as not visible.
    return rectangle.Owner().ActiveInScene() &&
           CountCornersVisibleFrom(rectangle, camera, offsetWidth, offsetHeight) == 4;
}

bool IsVisibleFrom(const Rect& rectangle, const Camera* camera) {
    return rectangle.Owner().ActiveInScene() && CountCornersVisibleFrom(rectangle, camera) > 0;
}

}  // namespace engine::CanvasExtensions
