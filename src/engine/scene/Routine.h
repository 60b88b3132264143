#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

// What a routine can `co_await`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};
constexpr Wait NextFrame() {
    return {};
}
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
constexpr Wait Seconds(double seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
constexpr Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

// The return type of a coroutine that Component::StartRoutine steps. Take its parameters by value, and do not make
// it a lambda with captures: neither references nor captures survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct RunningRoutine;

// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();  // safe from inside the routine, and when it has ended

private:
    std::weak_ptr<RunningRoutine> _routine;
};

}  // namespace engine
