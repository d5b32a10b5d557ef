#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

struct RunningRoutine : Object {
    Routine routine;
    /// Null once it has ended, and for a routine of the engine's own.
    Component* owner = nullptr;
    /// Goes on while its owner's object is inactive.
    bool detached = false;
    bool ended = false;

    RoutineWait::Kind waitingFor = RoutineWait::Kind::NextFrame;
    int sinceFrame = 0;
    double deadline = 0;
};

/// Resumes the started routines, in the order they were started.
class RoutineScheduler {
public:
    enum class Pass { Frame, FixedStep, EndOfFrame };

    static RoutineScheduler& Get() { return RunState<RoutineScheduler>::Get(); }

    RoutineHandle Start(Routine routine, Component* owner, bool detached);
    static void End(RunningRoutine& running);
    void EndAllOf(Component& owner, bool detachedToo);

    void Resume(Pass pass);
    /// Frees the routines that have ended. None may be executing.
    void Sweep();

private:
    static bool IsDue(const RunningRoutine& running, Pass pass);
    static void Advance(RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::vector<std::unique_ptr<RunningRoutine>> swept;
};

}  // namespace engine
