#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

// Stands what a picture of another model shows (the nodes of its `only`) in this scene, dressed as that picture would
// dress it: a guest who wears what the player chose for her. Made each time it is shown in a look not made before.
class Figure final : public Component {
public:
    explicit Figure(std::string picture) : _picture(std::move(picture)) {}

private:
    void Activated() override;

    std::string _picture;
    SpriteRef _madeIn;  // the look
    std::vector<Handle<Object>> _made;
};

}  // namespace engine
