/*
 * Runs coroutines on the frame clock. Start runs a routine up to its first wait, Resume notes what
 * it waits for, and Step resumes those that are due. Ending one only sets a flag, so a routine can
 * be stopped while it runs; it stays in the list until the erase at the end of Step.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/scene/World.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    const auto running = _routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() {
    if (const auto running = _routine.lock()) running->ended = true;
    _routine.reset();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner});
    _routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineRunner::Step(bool endOfFrame) {
    // By index, since a routine may start others.
    for (size_t i = 0; i < _routines.size(); ++i)  // NOLINT(modernize-loop-convert)
        if (IsDue(*_routines[i], endOfFrame)) Resume(*_routines[i]);
    std::erase_if(_routines, [](const auto& running) { return running->ended; });
}

void RoutineRunner::EndThoseOfInactiveOwners() {
    for (const auto& running : _routines)
        if (!running->owner || !running->owner->Owner().ActiveInScene()) running->ended = true;
}

void RoutineRunner::Resume(RunningRoutine& running) {
    const auto frame = running.routine._frame;
    frame.resume();
    if (frame.done()) running.ended = true;

    const Wait wait = frame.promise().wait;
    running.waitsFor = wait.kind;
    running.until = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time().unscaled : Time().game);
    running.waitingSinceFrame = Time().frame;
}

bool RoutineRunner::IsDue(const RunningRoutine& running, bool endOfFrame) {
    if (running.ended || !running.owner) return false;
    if (running.waitsFor == Wait::Kind::EndOfFrame) return endOfFrame;
    // A plain NextFrame has `until` equal to the time of the wait, so this frame check alone holds
    // it back. It also keeps a routine started during Step from being resumed again in the same
    // pass.
    if (endOfFrame || running.waitingSinceFrame == Time().frame) return false;
    return running.until <= (running.waitsFor == Wait::Kind::RealSeconds ? Time().unscaled : Time().game);
}

}  // namespace engine
