/*
 * Runs callbacks over time. Start shares a RunningTween with the run's TweenRunner, whose Step
 * advances it until it ends or its owner is gone. A Tween handle holds only a weak reference, so
 * its methods do nothing once the tween has been dropped.
 */
#include "engine/animation/Tween.h"

#include <cmath>

#include "engine/animation/TweenRunner.h"
#include "engine/scene/World.h"

namespace engine {

void RunningTween::Advance(float delta) {
    elapsed += delta;
    if (elapsed < 0) return;
    if (elapsed < seconds) return apply(Eased(ease, elapsed / seconds));
    // A loop without length must finish, since fmod by 0 gives NaN.
    if (!loops || seconds <= 0) return Finish();
    // The excess carries over: 2.3 of 2 seconds goes on at 0.3. Several rounds passed in one step
    // still call atEnd once.
    elapsed = std::fmod(elapsed, seconds);
    apply(Eased(ease, elapsed / seconds));
    Invoke(atEnd);
}

void RunningTween::Finish() {
    // Marked as ended before the callbacks run, so a Complete from inside them cannot call back
    // twice. A killed tween stops here too.
    if (std::exchange(ended, true) || !owner) return;
    apply(1);
    Invoke(atEnd);
}

void TweenRunner::Step(float delta) {
    // By index, since a completion may start others.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        RunningTween& tween = *_tweens[i];
        if (!tween.ended && !tween.paused && tween.owner) tween.Advance(delta);
    }
    // Kill and Complete only mark a tween; removal waits until here so that the indices above stay
    // valid.
    std::erase_if(_tweens, [](const auto& tween) { return tween->ended || !tween->owner; });
}

Tween Tween::Start(Entity& owner, float seconds, std::function<void(float)> apply) {
    auto running = std::make_shared<RunningTween>(RunningTween{owner, seconds, std::move(apply)});
    Tween tween;
    tween._tween = running;
    RunState<TweenRunner>().Add(std::move(running));
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto running = _tween.lock()) running->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // On a tween already under way this also starts it over, since elapsed is its only clock.
    if (const auto running = _tween.lock()) running->elapsed = -seconds;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (const auto running = _tween.lock()) running->atEnd = std::move(action);
    return *this;
}

Tween Tween::LoopForever(Action atEachEnd) const {
    if (const auto running = _tween.lock()) running->loops = true;
    return OnComplete(std::move(atEachEnd));
}

bool Tween::IsRunning() const {
    const auto running = _tween.lock();
    return running && !running->ended && running->owner;
}

void Tween::SetPaused(bool paused) const {
    if (const auto running = _tween.lock()) running->paused = paused;
}

void Tween::Complete() const {
    if (const auto running = _tween.lock()) running->Finish();
}

void Tween::Kill() const {
    if (const auto running = _tween.lock()) running->ended = true;
}

}  // namespace engine
