/*
 * Checks the order in which a state machine leaves one state and enters the next, with instant
 * handlers and with routines that take time. Handlers, defaults and the Changed event all write to
 * one log, where "=B" marks the moment the change to B is announced.
 */
#include "engine/scene/StateMachine.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace engine {
namespace {

enum class Step { A, B, C, D };

// Takes the name by value, because the routine reads its parameters after the caller's have gone.
// A missing ")" in the log means it was cut off.
Routine Slowly(std::string* log, std::string name) {
    *log += name + "( ";
    co_await Seconds(1);
    *log += ") ";
}

class StateMachineTest : public testing::Test {
protected:
    Action Note(const std::string& word) {
        return [this, word] { log += word + " "; };
    }
    void Start() {
        machine.Changed.Add(owner,
                            [this](Step step) { log += std::string("=") + "ABCD"[static_cast<int>(step)] + " "; });
        machine.Initialize(owner, Note("enter"), Note("exit"), Step::A);
    }
    std::string Take() { return std::exchange(log, {}); }

    std::string log;
    StateMachine<Step> machine{Step::D};
    test::TestWorld run;
    // Comes after the world in the class, since members are built in this order and the owner
    // needs a world.
    Component& owner = run.AddRoot("Owner").Add<Component>();
};

TEST_F(StateMachineTest, DefaultsStandInForMissingHandlers) {
    // No change is allowed before Initialize has run.
    EXPECT_THROW(machine.ChangeState(Step::B), std::logic_error);
    machine.Handlers(Step::B) = {.EnterCall = Note("B.enter"), .Finally = Note("B.finally")};
    Start();
    EXPECT_EQ(Take(), "exit enter =A ");

    for (const Step step : {Step::B, Step::B, Step::C}) machine.ChangeState(step);
    EXPECT_THROW(machine.ChangeState(static_cast<Step>(4)), std::logic_error);
    // The second change to B leaves no trace. B has no exit of its own, so the default "exit"
    // runs, then B's Finally.
    EXPECT_EQ(Take(), "exit B.enter =B exit B.finally enter =C ");
    EXPECT_EQ(machine.LastState(), Step::B);
}

TEST_F(StateMachineTest, AnEnterHandlerMayMoveOn) {
    machine.Handlers(Step::B).EnterCall = [this] { machine.ChangeState(Step::C); };
    Start();
    machine.ChangeState(Step::B);
    EXPECT_EQ(machine.State(), Step::C);
}

TEST_F(StateMachineTest, ASafeChangeRetargetsARunningExit) {
    machine.Handlers(Step::A).ExitRoutine = [this] { return Slowly(&log, "A.exit"); };
    Start();
    Take();
    machine.ChangeState(Step::B);
    machine.ChangeState(Step::C);
    // The state stays A until its exit is over. C has replaced B as the target by then, so B is
    // never entered.
    EXPECT_EQ(machine.State(), Step::A);
    run.Step(2);
    EXPECT_EQ(Take(), "A.exit( ) enter =C ");
}

TEST_F(StateMachineTest, OnlyTheLastSafeChangeWaitsBehindARunningEnter) {
    machine.Handlers(Step::B).EnterRoutine = [this] { return Slowly(&log, "B.enter"); };
    Start();
    Take();
    for (const Step step : {Step::B, Step::C, Step::D}) machine.ChangeState(step);
    run.Step(2);
    // C was waiting behind B's enter when D took its place, so C never appears.
    EXPECT_EQ(Take(), "exit B.enter( ) =B exit enter =D ");
}

TEST_F(StateMachineTest, OverwriteCutsOffAndHooksRunOnlyBetweenTransitions) {
    machine.Handlers(Step::B) = {.EnterRoutine = [this] { return Slowly(&log, "B.enter"); },
                                 .Update = Note("B.update")};
    machine.Handlers(Step::C) = {.Update = Note("update"), .AfterFrame = Note("after")};
    Start();
    Take();
    machine.ChangeState(Step::B);
    run.Step(0.5);
    machine.ChangeState(Step::C, StateTransition::Overwrite);
    run.Frame();
    owner.SetEnabled(false);
    run.Step(2);
    // The cut leaves "B.enter(" open and without "=B". B.update is missing because B never
    // finished entering, and a disabled owner runs no hooks in the last two seconds.
    EXPECT_EQ(Take(), "exit B.enter( exit enter =C update after ");
}

}  // namespace
}  // namespace engine
