#pragma once

#include "engine/scene/Object.h"

namespace game {

// Keeps its object at another one's place.
class FollowObject : public engine::Component {
public:
    engine::Handle<engine::Object> ObjectToFollow;
    engine::Vec3 WorldOffset{0};
    engine::Vec3 LocalOffset{0};  // along the followed object's own axes
    bool MatchRotation = false;   // its rotation in the world is the other one's local rotation

private:
    void AfterFrame() override;
};

}  // namespace game
