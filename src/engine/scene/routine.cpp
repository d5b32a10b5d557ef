/*
 * Drives a routine and the routines it awaits as a chain of coroutine frames, where each promise
 * owns the frame it awaits. `Step` goes down to the innermost, hands its wait outwards, and once
 * that one ends resumes its awaiter within the same call. Awaiting a handle turns into awaiting a
 * small routine that polls it every frame.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/routine_scheduler.hpp"

namespace engine {
namespace {

Routine WaitUntilEnded(RoutineHandle other) {
    while (other.IsRunning()) co_await NextFrame();
}

}  // namespace

void Routine::promise_type::Nested::await_resume() const {
    // Cleared as it is thrown, so an error that the routine catches is not thrown again when
    // `Step` finishes.
    if (promise->error) std::rethrow_exception(std::exchange(promise->error, nullptr));
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine routine) {
    if (!routine) return await_transform(RoutineHandle());
    nested = std::exchange(routine.handle, {});
    return {this};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(WaitUntilEnded(other));
}

Routine::promise_type::~promise_type() {
    if (nested) nested.destroy();
}

bool Routine::Step(Handle handle) {
    promise_type& promise = handle.promise();
    while (!handle.done()) {
        if (promise.nested) {
            try {
                if (Step(promise.nested)) {
                    promise.wait = promise.nested.promise().wait;
                    return true;
                }
            } catch (...) {
                promise.error = std::current_exception();  // Thrown again at the `co_await`.
            }
            std::exchange(promise.nested, {}).destroy();
        }
        handle.resume();
        // If `nested` is set, the routine stopped at an awaited one, which the next round starts
        // without waiting for a frame.
        if (!handle.done() && !promise.nested) return true;
    }
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return false;
}

bool RoutineHandle::IsRunning() const { return running && !running->ended; }

void RoutineHandle::Stop() const {
    if (running) RoutineScheduler::End(*running);
}

}  // namespace engine
