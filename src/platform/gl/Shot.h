#pragma once

#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleRenderer.h"
#include "engine/graphics/Viewpoint.h"

namespace platform {

// What one 3D picture shows, and from where.
struct Shot {
    static Shot OfWorld(const engine::Viewpoint& viewpoint);  // all that is running

    engine::Viewpoint viewpoint;
    std::vector<const engine::MeshRenderer*> renderers;
    std::vector<const engine::ParticleRenderer*> particles;
    engine::Color background{0};
    float lineShare = 1.4f / 540;  // the thinnest outline, as a share of the picture's shorter side
};

}  // namespace platform
