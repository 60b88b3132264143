#pragma once

#include "engine/ui/Canvas.h"

namespace engine {
class Camera;
}

// Canvas positions are units from the canvas's centre; screen positions are pixels from the bottom left.
namespace engine::CanvasExtensions {

Vec2 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition);
Vec2 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition);
Vec2 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);  // or the main

Box RectTransformToScreenSpace(const Rect& rectangle);  // centred on its pivot

int CountCornersVisibleFrom(const Rect& rectangle, const Box& bounds);
bool IsFullyVisibleFrom(const Rect& rectangle, const Box& bounds);
bool IsVisibleFrom(const Rect& rectangle, const Box& bounds);

// Against the screen less the offsets. Without a camera the corners are taken as they are.
int CountCornersVisibleFrom(const Rect& rectangle, const Camera* camera, float offsetWidth = 0, float offsetHeight = 0);
bool IsFullyVisibleFrom(const Rect& rectangle, const Camera* camera, float offsetWidth = 0, float offsetHeight = 0);
bool IsVisibleFrom(const Rect& rectangle, const Camera* camera);

}  // namespace engine::CanvasExtensions
