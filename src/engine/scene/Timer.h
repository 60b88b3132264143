#pragma once

#include "engine/scene/Component.h"

// Delayed calls, in unscaled seconds. A call is judged when it falls due: it is dropped if its target is gone or its
// target's object inactive then, unless forced. So a closure may capture its target's `this` unless it is forced.
namespace engine::Timer {

void DelayedCall(float delay, Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive = false);
// At the timer's next step, which follows the other per-frame steps; never within this call.
void AtEndOfFrame(Action action, Component* actionTarget, bool forceEvenIfObjectIsInactive = false);
Routine InGameTime(double seconds, Action action);  // for its owner to start

bool IsQuitting();
bool IsFirstFrame();
Wait GetWaitForSecondsInstruction(float seconds);
Wait GetWaitForSecondsRealtimeInstruction(float seconds);

}  // namespace engine::Timer
