#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Shows the Particles on its object in the 3D scene, as sprites that face the camera.
class ParticleRenderer : public Component {
    void Activated() override;
    void Deactivated() override;
};

}  // namespace engine
