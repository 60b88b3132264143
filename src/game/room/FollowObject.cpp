#include "game/room/FollowObject.h"

namespace game {

void FollowObject::AfterFrame() {
    if (!ObjectToFollow) return;
    const engine::Vec3 offset = WorldOffset + ObjectToFollow->WorldRotation() * LocalOffset;
    Owner().SetWorldPosition(ObjectToFollow->WorldPosition() + offset);
    if (MatchRotation) Owner().rotation = ObjectToFollow->rotation;
}

}  // namespace game
