#pragma once

namespace engine {

/// What a task or a tree node answers.
enum class TaskStatus {
    Failure = 0,
    Success = 1,
    Running = 2,
    /// Has not run since it was last reset, or ended without a result.
    Resting = 3,
    Error = 4,
    /// "Skip me": sequences and selectors both go on to their next child.
    Optional = 5,
};

}  // namespace engine
