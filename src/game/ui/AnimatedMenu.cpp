/*
 * Slides a menu between the screen's centre and a mirrored point on the left. Init parks it there,
 * inactive; the two Move calls restart the clock, and FrameStep does the moving.
 */
#include "game/ui/AnimatedMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Rect.h"

namespace game {

float AnimatedMenu::GetOnscreenPosition() {
    return std::trunc(engine::World::Current().ScreenSize().x / 2);
}

void AnimatedMenu::Init() {
    rect = engine::RectOf(Owner());
    SetX(GetOffscreenPosition());
    shouldAnimate = false;
    Owner().SetActive(false);
}

void AnimatedMenu::MoveOnscreen(bool /*autokill*/) {
    Owner().SetActive(true);
    StartSlide(true);
}

void AnimatedMenu::MoveOffscreen(engine::Action /*finish*/) {
    StartSlide(false);
}

void AnimatedMenu::StartSlide(bool onScreen) {
    timeSinceAnimationBegan = 0;
    isOnScreen = onScreen;
    shouldAnimate = true;
}

void AnimatedMenu::FrameStep() {
    if (!shouldAnimate) return;
    timeSinceAnimationBegan += engine::Time().delta;
    const float progress = std::min(timeSinceAnimationBegan / AnimationTime, 1.0f);
    // Sliding out runs the same path backwards: after 0.06 s of 0.3 s progress is 0.2, so the menu
    // is at 0.8 of the way in.
    SetX(std::lerp(GetOffscreenPosition(), GetOnscreenPosition(), isOnScreen ? progress : 1 - progress));
    if (!isOnScreen && timeSinceAnimationBegan >= AnimationTime) Owner().SetActive(false);
}

void AnimatedMenu::SetX(float x) {
    if (rect) rect->SetWorldPosition({x, rect->WorldPosition().y});
}

}  // namespace game
