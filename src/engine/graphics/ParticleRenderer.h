#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// Shows the Particles on its object in the 3D scene, as sprites that face the camera.
class ParticleRenderer : public Component {
public:
    static SpriteRef SpriteFor(std::string_view name);  // an emoji, or a sprite's path with or without ".svg"

private:
    void Activated() override;
    void Deactivated() override;
};

}  // namespace engine
