/*
 * Keeps the started routines in one list and moves each on to its next wait when the matching pass
 * comes. `Start` runs a routine to its first wait at once, and `Resume` later checks it against
 * its owner and deadline. Ending one only marks it and takes it off its owner's count; the entry
 * stays until `Sweep`, so positions hold while routines start or stop one another.
 */
#include "engine/scene/routine_scheduler.hpp"

namespace engine {
namespace {

using Kind = RoutineWait::Kind;

/// Forgives the rounding in a wait's length, so that 0.1 s is 6 frames and not 7.
constexpr double tolerance = 1e-5;

double ClockFor(Kind kind) { return kind == Kind::RealSeconds ? Time::RealSinceStart() : Time::PreciseNow(); }

}  // namespace

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, bool detached) {
    // The entry lies on the heap, so this reference holds even if the first step starts more
    // routines and the vector grows.
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>());
    running.routine = std::move(routine);
    running.owner = owner;
    running.detached = detached;
    if (owner) ++owner->life.routines;
    Advance(running);
    return RoutineHandle(&running);
}

void RoutineScheduler::End(RunningRoutine& running) {
    running.ended = true;
    // Clearing the owner lowers the count only once, even for a routine that stops itself and then
    // finishes.
    if (running.owner) --std::exchange(running.owner, nullptr)->life.routines;
}

void RoutineScheduler::EndAllOf(Component& owner, bool detachedToo) {
    for (std::size_t i = 0; i < routines.size() && owner.life.routines > 0; ++i) {
        if (routines[i]->owner == &owner && (detachedToo || !routines[i]->detached)) End(*routines[i]);
    }
}

void RoutineScheduler::Resume(Pass pass) {
    // Those started during the pass wait for the next one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (IsDue(*routines[i], pass)) Advance(*routines[i]);
    }
}

void RoutineScheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, so it waits until the list is in order again.
    for (auto& running : routines) {
        if (running->ended) swept.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
    swept.clear();
}

bool RoutineScheduler::IsDue(const RunningRoutine& running, Pass pass) {
    if (running.ended) return false;
    const Component* owner = running.owner;
    if (owner && (owner->life.fate != detail::Fate::Alive || owner->GetObject().IsBeingDestroyed())) return false;

    switch (running.waitingFor) {
        case Kind::FixedStep: return pass == Pass::FixedStep;
        case Kind::EndOfFrame: return pass == Pass::EndOfFrame;
        default:
            // The frame check holds back even a wait of 0. `Seconds(0.1f)` is a float slightly
            // above 0.1, so after six frames of 1/60 s it is the tolerance that lets it through.
            return pass == Pass::Frame && Time::FrameCount() > running.sinceFrame &&
                   ClockFor(running.waitingFor) + tolerance >= running.deadline;
    }
}

void RoutineScheduler::Advance(RunningRoutine& running) {
    bool waiting = false;
    Guarded(running.owner, [&] { waiting = running.routine.Step(); });
    if (!waiting) return End(running);

    const RoutineWait wait = running.routine.CurrentWait();
    running.waitingFor = wait.kind;
    running.sinceFrame = Time::FrameCount();
    running.deadline = ClockFor(wait.kind) + (wait.seconds > 0 ? wait.seconds : 0);
}

}  // namespace engine
