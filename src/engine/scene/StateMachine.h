#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// What a change does to a transition under way: Safe waits for its routines, Overwrite cuts them off.
enum class StateTransition { Safe, Overwrite };

// The handlers of one state. All are optional, and a routine wins over the plain call of its side.
struct StateMapping {
    Action EnterCall;
    std::function<Routine()> EnterRoutine;
    Action ExitCall;
    std::function<Routine()> ExitRoutine;
    Action Finally;
    Action Update;  // these three run only between transitions, and while the owner is enabled
    Action AfterFrame;
    Action PhysicsStep;  // fifty times a second of game time
};

// The working of a StateMachine, over state numbers.
class IStateMachine {
public:
    IStateMachine(const IStateMachine&) = delete;
    IStateMachine& operator=(const IStateMachine&) = delete;

    engine::Component* Component() const { return _owner; }
    const StateMapping& CurrentStateMap() const;
    bool IsInTransition() const { return _inTransition; }

protected:
    static constexpr int NoState = -1;

    explicit IStateMachine(int stateCount);
    virtual ~IStateMachine() = default;

    void Attach(engine::Component& owner, Action defaultEnter, Action defaultExit);
    StateMapping& Mapping(int state);
    void Change(int state, StateTransition transition);
    int Current() const { return _current; }
    int Last() const { return _last; }

private:
    virtual void RaiseChanged(int state) = 0;
    void CallExit();
    void CallEnter();
    void SwitchAtOnce(int next);
    void StopTransition();
    Routine Transit(int next, StateTransition transition);
    Routine ChangeWhenIdle(int next);

    Handle<engine::Component> _owner;
    Handle<engine::Component> _runner;
    std::vector<StateMapping> _states;
    Action _defaultEnter;
    Action _defaultExit;
    int _last = NoState;
    int _current = NoState;
    int _destination = NoState;
    bool _inTransition = false;
    RoutineHandle _transition;
    RoutineHandle _exitRoutine;
    RoutineHandle _enterRoutine;
    RoutineHandle _queuedChange;
};

// A machine over an enumeration that counts from 0. It is a member of its owner, which registers the handlers:
//     StateMachine<STATES> _machine{STATES::All};
//     _machine.Handlers(STATES::INTRO).EnterCall = [this] { INTRO_Enter(); };
//     _machine.Initialize(*this, [this] { DefaultEnter(); }, [this] { DefaultExit(); }, STATES::EMPTY);
template <class States>
class StateMachine final : public IStateMachine {
public:
    explicit StateMachine(States highest) : IStateMachine(static_cast<int>(highest) + 1) {}

    StateMapping& Handlers(States state) { return Mapping(static_cast<int>(state)); }

    // The defaults stand in for every state without an enter or exit handler of its own.
    void Initialize(engine::Component& owner, Action defaultEnter, Action defaultExit) {
        Attach(owner, std::move(defaultEnter), std::move(defaultExit));
    }
    // Runs the default exit once, then the start state's enter.
    void Initialize(engine::Component& owner, Action defaultEnter, Action defaultExit, States startState) {
        Initialize(owner, std::move(defaultEnter), std::move(defaultExit));
        ChangeState(startState);
    }

    // Nothing for the current state. Throws std::logic_error before Initialize, and for a value beyond the states.
    void ChangeState(States newState, StateTransition transition = StateTransition::Safe) {
        Change(static_cast<int>(newState), transition);
    }

    // Both answer the first state while there has been none.
    States State() const { return static_cast<States>(std::max(Current(), 0)); }
    States LastState() const { return static_cast<States>(std::max(Last(), 0)); }

    Event<States> Changed;

private:
    void RaiseChanged(int state) override { Changed.Raise(static_cast<States>(state)); }
};

}  // namespace engine
