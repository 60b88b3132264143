/*
 * Switches the shared overlay on and off, with delayed steps that a newer Show cancels. Show
 * raises a counter, and Later keeps its value and runs the step only if it is still the same: when
 * a fade began at count 1 and another Show makes it 2, the first fade's Hide is dropped.
 */
#include "game/room/LoadingOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

constexpr float FadeOutSeconds = 1;

}  // namespace

LoadingOverlay& LoadingOverlay::Instance() {
    return engine::RunState<LoadingOverlay>();
}

void LoadingOverlay::Show() {
    ++_showing;
    engine::SetActive(Overlay(), true);
    SetLoaded(false);
}

void LoadingOverlay::Hide() {
    SetLoaded(true);
    Later(FadeOutSeconds, [this] { engine::SetActive(Overlay(), false); });
}

void LoadingOverlay::Fade(float duration) {
    // Show comes first, so that Later keeps the count this call has just made.
    Show();
    Later(duration, [this] { Hide(); });
}

engine::Object* LoadingOverlay::Overlay() {
    if (!_overlay) _overlay = engine::Find("Menus/LoadingRoom");
    return _overlay;
}

void LoadingOverlay::SetLoaded(bool loaded) {
    if (auto* animator = Overlay() ? _overlay->Get<engine::Animator>() : nullptr) animator->SetBool("isLoaded", loaded);
}

void LoadingOverlay::Later(float seconds, engine::Action action) {
    const auto unlessShownAgain = [this, showing = _showing, action = std::move(action)] {
        if (showing == _showing) action();
    };
    engine::Timer::DelayedCall(seconds, unlessShownAgain, &Hub());
}

}  // namespace game
