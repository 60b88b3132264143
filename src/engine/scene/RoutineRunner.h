#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct RunningRoutine {
    Routine routine;
    Handle<Component> owner;
    Wait::Kind waitsFor = Wait::Kind::NextFrame;
    double until = 0;
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;
};

// Steps the run's routines, in the order in which they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Step(bool endOfFrame);
    void EndThoseOfInactiveOwners();

private:
    static void Resume(RunningRoutine& running);
    static bool IsDue(const RunningRoutine& running, bool endOfFrame);

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace engine
