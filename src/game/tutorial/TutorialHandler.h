#pragma once

#include "engine/scene/Component.h"

namespace game {

// On the child "Tutorial" of a pointer target: the target is hidden when its step begins and shown after the delay.
class TutorialHandler : public engine::Component {
public:
    float Delay() const { return m_delay; }

    float m_delay = 1;
};

}  // namespace game
