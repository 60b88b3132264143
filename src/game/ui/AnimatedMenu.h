#pragma once

#include "game/ui/Menu.h"

namespace engine {
class Rect;
}

namespace game {

// A menu that slides in and out sideways instead of playing clips. It is never counted.
class AnimatedMenu : public Menu {
public:
    static constexpr float AnimationTime = 0.3f;

    void Init() override;
    void MoveOnscreen(bool autokill = false) override;
    void MoveOffscreen(engine::Action finish = {}) override;
    static float GetOnscreenPosition();  // screen pixels
    static float GetOffscreenPosition() { return -GetOnscreenPosition(); }

private:
    void FrameStep() override;
    void StartSlide(bool onScreen);
    void SetX(float x);

    engine::Handle<engine::Rect> rect;
    float timeSinceAnimationBegan = 0;
    bool isOnScreen = false;
    bool shouldAnimate = false;
};

}  // namespace game
