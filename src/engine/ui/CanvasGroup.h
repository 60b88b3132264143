#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades an object with everything below it, or takes them out of the pointer's reach. Channel: alpha.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;   // false: presses on them are swallowed
    bool blocksPointer = true;  // false: presses go through to what lies behind

    Channel FindChannel(std::string_view property) override;
};

}  // namespace engine
