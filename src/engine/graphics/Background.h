#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The colour behind the 3D scene. The running one activated last holds.
class Background : public Component {
public:
    explicit Background(Color color) : _color(color) {}

    static Color Current();

private:
    void Activated() override;
    void Deactivated() override;

    Color _color;
};

}  // namespace engine
