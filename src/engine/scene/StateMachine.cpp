/*
 * Switches a component between numbered states and runs the handlers of the current one. Change
 * either switches within the call or, where an exit or enter routine is involved, starts Transit,
 * which can spread the switch over frames. A change asked for midway redirects that transition,
 * queues behind it or cuts it off, depending on `_destination` and the running routines. The
 * runner component carries the routines and calls the hooks between transitions. Attach must come
 * before the first Change.
 */
#include "engine/scene/StateMachine.h"

#include <stdexcept>
#include <string>

#include "engine/scene/World.h"

namespace engine {
namespace {

// Drives the hooks and the routines of the machines on its object.
class StateMachineRunner : public Component {
public:
    StateMachineRunner() = default;
    // A copy would point to the machines of the original, so the runner is left out of copies.
    StateMachineRunner(const StateMachineRunner&) = delete;

    void Add(const IStateMachine& machine) { _machines.push_back(&machine); }

private:
    static constexpr float PhysicsInterval = 0.02f;

    void FrameStep() override {
        // Unused time carries over: a delta of 0.05 from an empty remainder gives two physics
        // steps and leaves 0.01.
        for (_physicsTime += Time().delta; _physicsTime >= PhysicsInterval; _physicsTime -= PhysicsInterval)
            Run(&StateMapping::PhysicsStep);
        Run(&StateMapping::Update);
    }
    void AfterFrame() override { Run(&StateMapping::AfterFrame); }

    void Run(Action StateMapping::*hook) {
        for (size_t i = 0; i < _machines.size(); ++i) {  // NOLINT(modernize-loop-convert): a hook may add a machine
            const IStateMachine& machine = *_machines[i];
            const Component* owner = machine.Component();
            if (owner && owner->Enabled() && !machine.IsInTransition()) Invoke(machine.CurrentStateMap().*hook);
        }
    }

    std::vector<const IStateMachine*> _machines;  // members of the components beside this one
    float _physicsTime = 0;
};

}  // namespace

IStateMachine::IStateMachine(int stateCount) {
    if (stateCount < 1) throw std::logic_error("Enum provided to Initialize must have at least 1 visible definition");
    _states.resize(static_cast<size_t>(stateCount));
}

const StateMapping& IStateMachine::CurrentStateMap() const {
    // Before the first change this stands in, so no hook runs and CallExit falls back to the
    // default.
    static const StateMapping empty;
    return _current == NoState ? empty : _states[static_cast<size_t>(_current)];
}

void IStateMachine::Attach(engine::Component& owner, Action defaultEnter, Action defaultExit) {
    if (!defaultEnter || !defaultExit) throw std::logic_error("A state machine needs a default enter and exit");
    _defaultEnter = std::move(defaultEnter);
    _defaultExit = std::move(defaultExit);
    // A repeated call only replaces the defaults. Adding the machine to the runner again would run
    // its hooks twice a frame.
    if (_owner) return;

    auto* runner = owner.Owner().Get<StateMachineRunner>();
    if (!runner) runner = &owner.Owner().Add<StateMachineRunner>();
    runner->Add(*this);
    _runner = runner;
    _owner = owner;
}

StateMapping& IStateMachine::Mapping(int state) {
    if (state < 0 || static_cast<size_t>(state) >= _states.size()) {
        throw std::logic_error("No state with the name " + std::to_string(state) +
                               " can be found. Please make sure you are called the correct type the statemachine was "
                               "initialized with");
    }
    return _states[static_cast<size_t>(state)];
}

void IStateMachine::Change(int state, StateTransition transition) {
    if (!_defaultEnter)
        throw std::logic_error("States have not been configured, please call initialized before trying to set state");
    const StateMapping& next = Mapping(state);
    if (state == _current || !_runner) return;

    _queuedChange.Stop();
    if (transition == StateTransition::Overwrite) {
        StopTransition();
    } else if (_exitRoutine.IsRunning() || (_inTransition && _current != _destination)) {
        // The old state has not been left yet, so only the target changes: during the exit routine
        // of 1 to 2, a change to 3 leads from 1 to 3 without entering 2.
        _destination = state;
        return;
    } else if (_inTransition && CurrentStateMap().EnterRoutine) {
        // The new state is already entering, so it may finish first: 1 to 2 completes, then 2 to 3
        // begins.
        _queuedChange = _runner->StartRoutine(ChangeWhenIdle(state));
        return;
    }

    if (CurrentStateMap().ExitRoutine || next.EnterRoutine)
        _transition = _runner->StartRoutine(Transit(state, transition));
    else
        SwitchAtOnce(state);
}

void IStateMachine::CallExit() {
    Invoke(CurrentStateMap().ExitCall ? CurrentStateMap().ExitCall : _defaultExit);
}

void IStateMachine::CallEnter() {
    Invoke(CurrentStateMap().EnterCall ? CurrentStateMap().EnterCall : _defaultEnter);
}

void IStateMachine::SwitchAtOnce(int next) {
    // Exit and Finally look up the current state, so both must run before the exchange.
    CallExit();
    Invoke(CurrentStateMap().Finally);
    _last = std::exchange(_current, next);
    CallEnter();
    RaiseChanged(next);
}

void IStateMachine::StopTransition() {
    _transition.Stop();
    _exitRoutine.Stop();
    _enterRoutine.Stop();
    // A stopped Transit never reaches its own reset of this flag, and the hooks would stay off.
    _inTransition = false;
}

Routine IStateMachine::Transit(int next, StateTransition transition) {
    _inTransition = true;
    _destination = next;
    if (!CurrentStateMap().ExitRoutine) {
        CallExit();
    } else if (transition == StateTransition::Safe) {
        _exitRoutine = _runner->StartRoutine(CurrentStateMap().ExitRoutine());
        while (_exitRoutine.IsRunning()) co_await NextFrame();
    }
    // Runs even when Overwrite has skipped or cut off the exit routine, so cleanup belongs in this
    // handler.
    Invoke(CurrentStateMap().Finally);

    // Takes `_destination` rather than `next`, since Change may have redirected the transition
    // during the wait.
    _last = std::exchange(_current, _destination);
    if (CurrentStateMap().EnterRoutine) {
        _enterRoutine = _runner->StartRoutine(CurrentStateMap().EnterRoutine());
        while (_enterRoutine.IsRunning()) co_await NextFrame();
    } else {
        CallEnter();
    }
    RaiseChanged(_current);
    _inTransition = false;
}

Routine IStateMachine::ChangeWhenIdle(int next) {
    while (_inTransition) co_await NextFrame();
    // Change stops whatever is queued, which would otherwise be this very routine.
    _queuedChange = {};
    Change(next, StateTransition::Safe);
}

}  // namespace engine
