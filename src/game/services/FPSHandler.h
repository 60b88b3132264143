#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

// Writes the frame rate, the render scale and the running minigame's info.
class FPSHandler : public engine::Component {
public:
    engine::Handle<engine::Text> m_fps;
    float m_hudRefreshRate = 1;  // seconds

private:
    void FrameStep() override;

    double _timer = 0;  // when the next refresh is due
};

}  // namespace game
