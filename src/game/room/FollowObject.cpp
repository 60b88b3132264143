/*
 * Places its object at the followed one plus both offsets, and leaves it alone while there is none
 * to follow.
 */
#include "game/room/FollowObject.h"

namespace game {

void FollowObject::AfterFrame() {
    if (!ObjectToFollow) return;
    const engine::Vec3 offset = WorldOffset + ObjectToFollow->WorldRotation() * LocalOffset;
    Owner().SetWorldPosition(ObjectToFollow->WorldPosition() + offset);
    if (!MatchRotation) return;
    const engine::Quat parent = Owner().Parent() ? Owner().Parent()->WorldRotation() : engine::NoRotation;
    // The inverse cancels the parent's rotation, which would otherwise be added on top.
    Owner().rotation = glm::inverse(parent) * ObjectToFollow->rotation;
}

}  // namespace game
