/*
 * Holds delayed calls in a component under the persistent scene and runs those that are due once a
 * frame. DelayedCall stamps a call with its due time and hands it to TheTimer, which makes the
 * component when there is none. FrameStep takes due calls out, checks their targets and logs what
 * they throw. InGameTime waits in a routine instead.
 */
#include "engine/scene/Timer.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/base/LoggingUtils.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct DelayedAction {
    double timeToExecute = 0;
    Action action;
    Handle<Component> target;
    bool forceEvenIfTargetIsInactive = false;
};

// Runs the calls that are due.
class TimerComponent : public Component {
public:
    void Add(DelayedAction call) { _delayedActions.push_back(std::move(call)); }

private:
    int StepOrder() const override { return 1000; }

    // Each call leaves the list before it runs, so one that throws is gone and the others stay pending. A failure
    // ends this frame's step rather than the game: the calls still due run in the next frame.
    void FrameStep() override {
        // Calls added by a running action land beyond this count and wait for the next frame.
        // Erasing shifts the rest down, so i stays put: with the first and third of three due, the
        // count goes 3, 2, 1 and i ends at 1.
        size_t pendingAtStart = _delayedActions.size();
        for (size_t i = 0; i < pendingAtStart;) {
            if (_delayedActions[i].timeToExecute > Time().unscaled) {
                ++i;
                continue;
            }
            const DelayedAction call = std::move(_delayedActions[i]);
            _delayedActions.erase(_delayedActions.begin() + static_cast<std::ptrdiff_t>(i));
            --pendingAtStart;
            const bool targetIsActive = call.target && call.target->Owner().ActiveInScene();
            if (call.action && (targetIsActive || call.forceEvenIfTargetIsInactive) && !Run(call.action)) return;
        }
    }

    static bool Run(const Action& action) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            LoggingUtils::LOGE(std::string("A delayed call failed: ") + error.what());
        } catch (...) {
            LoggingUtils::LOGE("A delayed call failed");
        }
        return false;
    }

    std::vector<DelayedAction> _delayedActions;
};

TimerComponent& TheTimer() {
    // The handle belongs to the run, so a new World starts without one and gets its own timer.
    auto& timer = RunState<Handle<TimerComponent>>();
    if (!timer) timer = World::Current().Scenes().Persistent().AddRoot("Timer").Add<TimerComponent>();
    return *timer;
}

}  // namespace

void Timer::DelayedCall(float delay, Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive) {
    // Calls made while quitting are dropped, so teardown adds no timer to the scenes.
    if (!IsQuitting())
        TheTimer().Add({Time().unscaled + delay, std::move(action), actionTarget, forceEvenIfObjectIsInactive});
}

void Timer::AtEndOfFrame(Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive) {
    // Due at this frame's own time, which passes the timer's test because equal counts as due.
    DelayedCall(0, std::move(action), actionTarget, forceEvenIfObjectIsInactive);
}

// The action is taken by value, so it lives in the coroutine across the wait.
Routine Timer::InGameTime(double seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

bool Timer::IsQuitting() {
    return World::Current().IsQuitting();
}

bool Timer::IsFirstFrame() {
    // The count is 0 before the first step and 1 during it.
    return Time().frame < 2;
}

Wait Timer::GetWaitForSecondsInstruction(float seconds) {
    return Seconds(seconds);
}

Wait Timer::GetWaitForSecondsRealtimeInstruction(float seconds) {
    return RealSeconds(seconds);
}

}  // namespace engine
