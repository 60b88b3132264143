/*
 * Works out where a camera looks and registers it while it is active. Target prefers a followed
 * node, with lookAt as an offset, and otherwise takes lookAt through the parent's matrix.
 * GetViewpoint keeps the object's world rotation when there is no target.
 */
#include "engine/graphics/VirtualCamera.h"

#include "engine/graphics/Running.h"

namespace engine {

std::optional<Vec3> VirtualCamera::Target() const {
    // The handle keeps the result of the search, which runs again when the handle is empty.
    if (!follow.empty() && !_followed) _followed = Find(follow);
    if (_followed) return _followed->WorldPosition() + lookAt.value_or(Vec3(0));
    if (!lookAt || !Owner().Parent()) return lookAt;
    return Vec3(Owner().Parent()->WorldMatrix() * Vec4(*lookAt, 1));
}

Viewpoint VirtualCamera::GetViewpoint() const {
    Viewpoint view{Owner().WorldPosition(), Owner().WorldRotation(), lens};
    if (const auto target = Target()) {
        view.AimAt(*target);
        view.rotation *= Owner().rotation * Owner().turn;  // so that an aimed camera can still roll and sway
    }
    return view;
}

Channel VirtualCamera::FindChannel(std::string_view property) {
    if (property != "lookAt") return lens.FindChannel(property);
    // Reading an unset lookAt gives zero; writing it sets a target even where there was none.
    return {[this] { return Vec4(lookAt.value_or(Vec3(0)), 0); }, [this](Vec4 value) { lookAt = Vec3(value); }};
}

void VirtualCamera::Activated() {
    Running<VirtualCamera>::Add(*this);
}

void VirtualCamera::Deactivated() {
    Running<VirtualCamera>::Remove(*this);
}

}  // namespace engine
