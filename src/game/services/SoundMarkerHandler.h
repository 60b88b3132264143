#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// Plays the markers [time, "Sound", clip] of the clips and timelines on its object and below. One to a root is enough.
class SoundMarkerHandler : public engine::Component {
public:
    void AnimationEvent(std::string_view name, std::string_view argument) override;
};

}  // namespace game
