#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Viewpoint.h"
#include "engine/scene/Object.h"

namespace engine {

// A view that cameras with a CameraDirector take while it is the running one activated last.
// Channels: "lookAt", "fieldOfView" and "shift".
class VirtualCamera : public Component {
public:
    Viewpoint GetViewpoint() const;
    Channel FindChannel(std::string_view property) override;

    Lens lens;
    int priority = 0;            // a higher one wins, whenever it was activated
    float blendSeconds = 0.7f;   // of the glide to this view; 0 cuts
    std::optional<Vec3> lookAt;  // in the space of the object's parent; without it the object's rotation holds
    std::string follow;          // a node of any loaded scene to look at; `lookAt` is then an offset from it

private:
    void Activated() override;
    void Deactivated() override;
    std::optional<Vec3> Target() const;

    mutable Handle<Object> _followed;
};

}  // namespace engine
