#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

namespace engine {

struct RunningTween {
    Handle<Entity> owner;
    float seconds = 0;
    std::function<void(float)> apply;
    Ease ease = Ease::Out;
    float elapsed = 0;  // below 0 during the delay
    Action atEnd;
    bool loops = false;
    bool paused = false;
    bool ended = false;

    void Advance(float delta);
    void Finish();
};

// Steps the run's tweens, in the order in which they were started.
class TweenRunner {
public:
    void Add(std::shared_ptr<RunningTween> tween) { _tweens.push_back(std::move(tween)); }
    void Step(float delta);

private:
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

}  // namespace engine
