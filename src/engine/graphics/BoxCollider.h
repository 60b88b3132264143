#pragma once

#include <optional>

#include "engine/graphics/Ray.h"
#include "engine/scene/Object.h"

namespace engine {

// A box in its object's space that rays can hit while it runs.
class BoxCollider : public Component {
public:
    Bounds WorldBounds() const;
    std::optional<float> DistanceAlong(const Ray& ray) const;  // none for a miss, and for a ray that starts inside

    Vec3 centre{0};
    Vec3 size{1};
    int layer = 0;  // 0 to 31

private:
    void Activated() override;
    void Deactivated() override;
};

struct RaycastHit {
    Handle<BoxCollider> collider;
    Vec3 point{0};
    float distance = 0;
};

// The nearest hit, however far. Bit n of the mask lets layer n take part.
std::optional<RaycastHit> Raycast(const Ray& ray, int layerMask = ~0);

}  // namespace engine
