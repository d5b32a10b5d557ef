#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/ref.hpp"

namespace engine {

/// What a routine is waiting for. A plain value: any number of routines may share one.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;

    bool operator==(const RoutineWait&) const = default;
};

/// Goes on at time scale 0 too.
constexpr RoutineWait NextFrame() { return {}; }
/// Scaled time. Even 0 waits for the next frame.
constexpr RoutineWait Seconds(float seconds) { return {RoutineWait::Kind::Seconds, seconds}; }
constexpr RoutineWait RealSeconds(float seconds) { return {RoutineWait::Kind::RealSeconds, seconds}; }
/// Resumes after a step's physics and contacts; after those of this very step, if they are still to come.
constexpr RoutineWait NextFixedStep() { return {RoutineWait::Kind::FixedStep}; }
constexpr RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }

class RoutineHandle;

/// A long action, written as a coroutine. It can `co_await` the waits above, another routine (which runs to its end
/// first) and the handle of one that runs by itself. Calling it runs nothing: `Component::Start` or `Step` does.
/// Take parameters by value, and do not write one as a lambda that captures: the routine outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Nested {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const;

            promise_type* promise;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(RoutineWait next) {
            wait = next;
            return {};
        }
        Nested await_transform(Routine routine);
        Nested await_transform(RoutineHandle other);

        ~promise_type();

        RoutineWait wait;
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs to the next wait, whatever the last one was. False once it has finished. Its errors pass to the caller.
    bool Step() { return handle && Step(handle); }
    /// What the last `Step` stopped at.
    RoutineWait CurrentWait() const { return handle.promise().wait; }
    explicit operator bool() const { return static_cast<bool>(handle); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}
    static bool Step(Handle handle);

    Handle handle;
};

struct RunningRoutine;

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : running(running) {}

    bool IsRunning() const;
    /// Does nothing when it has ended. A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> running;
};

}  // namespace engine
