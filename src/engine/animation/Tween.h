#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/scene/Event.h"

namespace engine {

struct RunningTween;

// A value on its way, in game time. It ends with its owner and runs on while the owner is inactive.
// Dropping the handle leaves it running; every operation is safe once it has ended.
class Tween {
public:
    Tween() = default;
    // `apply` gets the eased progress from 0 to 1, first in the tween step that follows.
    static Tween Start(Entity& owner, float seconds, std::function<void(float)> apply);

    // A float, vector, colour or rotation. Whatever `set` touches must live as long as the owner.
    template <class T, class Setter>
    static Tween Value(Entity& owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        return Start(owner, seconds, [=](float t) {
            if constexpr (std::is_same_v<T, Quat>)
                set(glm::slerp(from, to, t));
            else
                set(t == 1 ? to : from + (to - from) * t);
        });
    }

    Tween SetEase(Ease ease) const;  // Out by default
    Tween SetDelay(float seconds) const;
    Tween OnComplete(Action action) const;
    Tween LoopForever(Action atEachEnd) const;

    bool IsRunning() const;  // also while paused
    void SetPaused(bool paused) const;
    void Complete() const;  // jumps to the end and calls back
    void Kill() const;

private:
    std::weak_ptr<RunningTween> _tween;
};

}  // namespace engine
