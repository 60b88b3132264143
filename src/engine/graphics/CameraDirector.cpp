/*
 * Picks a virtual camera after each frame and blends the real camera's position, rotation and lens
 * towards it. The starting view is frozen when the target changes, while the target's view is read
 * afresh, so the blend also lands on a moving target.
 */
#include "engine/graphics/CameraDirector.h"

#include <algorithm>

#include "engine/animation/Ease.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Running.h"

namespace engine {
namespace {

Viewpoint Between(const Viewpoint& from, const Viewpoint& to, float t) {
    return {glm::mix(from.position, to.position, t),
            glm::slerp(from.rotation, to.rotation, t),
            {glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, t), glm::mix(from.lens.shift, to.lens.shift, t)}};
}

}  // namespace

VirtualCamera* CameraDirector::ActiveVirtualCamera() const {
    VirtualCamera* active = nullptr;
    // On equal priority the later one in the list wins.
    for (VirtualCamera* camera : Running<VirtualCamera>::All())
        if (!active || camera->priority >= active->priority) active = camera;
    return active;
}

void CameraDirector::Activated() {
    _followed = nullptr;
}

void CameraDirector::AfterFrame() {
    VirtualCamera* active = ActiveVirtualCamera();
    auto* camera = Owner().Get<Camera>();
    if (!active || !camera) return;
    if (active != _followed) {
        // Starts from the camera's present view, so a change in mid-blend goes on from there.
        _from = camera->GetViewpoint();
        _progress = _followed ? 0 : 1;
        _followed = active;
    }
    // With a blend of 0.5 seconds, a frame of 0.1 adds 0.2. A blend of 0 cuts at once and avoids
    // the division.
    _progress = active->blendSeconds > 0 ? std::min(1.0f, _progress + Time().delta / active->blendSeconds) : 1;

    const Viewpoint view = Between(_from, active->GetViewpoint(), Eased(Ease::Smooth, _progress));
    const Object* parent = Owner().Parent();
    Owner().SetWorldPosition(view.position);
    // The object's rotation is relative to its parent, so the parent's is taken out first.
    Owner().rotation = parent ? glm::inverse(parent->WorldRotation()) * view.rotation : view.rotation;
    camera->lens = view.lens;
}

}  // namespace engine
