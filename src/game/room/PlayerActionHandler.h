#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

// Lets a clip change a texture at the right moment, with the marker [time, "UpdateTextureItem", map].
class PlayerActionHandler : public engine::Component {
public:
    void UpdateTextureItem(const std::string& name);
    void AnimationEvent(std::string_view name, std::string_view argument) override;
};

}  // namespace game
