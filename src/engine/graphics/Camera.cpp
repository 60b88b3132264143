/*
 * Finds the main and on-screen cameras in the list of running ones, and converts between world
 * points, viewport positions and pixels. Projecting and picking both start from GetViewpoint and
 * PixelSize, so a virtual camera or a target texture affects them alike.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Running.h"
#include "engine/graphics/VirtualCamera.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Running<Camera>::All())
        if (camera->isMain) return camera;
    return nullptr;
}

Camera* Camera::OnScreen() {
    Camera* last = nullptr;
    for (Camera* camera : Running<Camera>::All())
        if (!camera->_target) last = camera;
    return last;
}

Viewpoint Camera::GetViewpoint() const {
    if (const auto* rig = Owner().Get<VirtualCamera>()) return rig->GetViewpoint();
    return {Owner().WorldPosition(), Owner().WorldRotation(), lens};
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that the divisions by this size stay defined.
    return glm::max(_target ? Vec2(_target->width, _target->height) : World::Current().ScreenSize(), Vec2(1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Viewpoint view = GetViewpoint();
    const Vec2 size = PixelSize();
    const Vec4 clip = view.ProjectionMatrix(size.x / size.y) * view.ViewMatrix() * Vec4(point, 1);
    // A point level with the camera has no projection; the middle of the view at distance 0 stands
    // in.
    if (clip.w == 0) return {0.5f, 0.5f, 0};
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The 1 leaves the distance in z unscaled.
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    return point / PixelSize();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Viewpoint view = GetViewpoint();
    const Vec2 size = PixelSize();
    // Undoes the projection: without a shift the centre becomes (0, 0) and the right edge of an
    // 800 by 600 picture, (800, 300), becomes (1, 0).
    const Vec2 fromAxis = (point / size - Vec2(0.5f, 0.5f + view.lens.shift)) * 2.0f;
    return {view.position, view.rotation * glm::normalize(Vec3(fromAxis * view.HalfExtent(size.x / size.y), -1))};
}

void Camera::Activated() {
    Running<Camera>::Add(*this);
}

void Camera::Deactivated() {
    Running<Camera>::Remove(*this);
}

}  // namespace engine
