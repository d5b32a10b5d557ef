#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/enum_info.hpp"
#include "engine/base/event.hpp"
#include "engine/base/vector.hpp"

namespace engine {

enum class Hook : unsigned;

/// The points of a run at which the engine's other modules do their work, in order.
enum class Phase {
    /// Once, before any scene.
    RunBegin,
    /// Once, after the first scene's `OnCreate` and `OnEnable`.
    Startup,

    Input,
    /// Answers of services and other work that was put off to a later frame.
    Services,
    /// Every frame, even one with no fixed step; so is `AfterFixedSteps`.
    BeforeFixedSteps,
    /// Each fixed step, after `OnFixedStep`.
    Physics,
    /// Each fixed step, before the routines that wait for it.
    Contacts,
    AfterFixedSteps,
    /// After `OnFrame` and the routines.
    Timelines,
    Animators,
    Constraints,
    /// After `OnAfterFrame`: particles, trails.
    Effects,
    Layout,
    Panels,
    Draw,
    Audio,

    /// The application was paused or resumed; `Runtime::IsPaused` says which.
    PauseChanged,
    /// Once, after the scenes are gone and before the `RunState`s go.
    RunEnd,
};

struct RunOptions {
    /// Searched for resources, in order. Empty means "content" and "baked" beside the executable.
    std::vector<std::string> contentFolders;
    /// Empty means the user's data folder.
    std::string saveFolder;
    std::uint64_t seed = 1;
    /// True only with a person at a window: addresses are really opened, and so on.
    bool interactive = false;
};

/// One run of the game, from a cold start to quitting. One exists at a time; a process can make many in turn.
class Runtime {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Runtime(RunOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Raises the quit notifications, then tears down the scenes, then the `RunState`s.
    ~Runtime();

    /// Loads the scene that the project settings name. Throws if it is missing or broken.
    void LoadFirstScene();
    /// Runs one frame in which `seconds` pass. Does nothing while the application is paused.
    void Frame(double seconds = FrameSeconds);

    static const RunOptions& Options();
    static std::string ExecutableFolder();

    /// False while content is being loaded and validated.
    static bool IsPlaying();
    static bool IsPaused();
    static void SetPaused(bool paused);

    /// Asks whoever drives the frames to stop.
    static void RequestQuit();
    static bool QuitRequested();
    /// Raised when the run ends, before any object is torn down.
    static Event<>& OnQuitting();

    /// Below 1 means unset. It is only stored: frames come at 60 Hz.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Runs the pending starts, then one of the four per-frame hooks on every running component that has it.
    static void RunHook(Hook hook);
    static void RunPendingStarts();
    static void RunPhase(Phase phase);

    /// Use `ENGINE_PHASE`. Tasks of one phase run in the order of their names.
    static bool AddPhaseTask(Phase phase, const char* name, void (*task)());
};

/// The size in pixels of what is drawn to; 1280 x 720 until the host or a test says otherwise.
namespace Screen {
int Width();
int Height();
inline Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace engine

/// In a source file: `ENGINE_PHASE(Physics, StepWorld) { ... }` defines a function that runs at that phase.
#define ENGINE_PHASE(phase, Name)                                                                \
    static void Name();                                                                          \
    ENGINE_REGISTRATION = ::engine::Runtime::AddPhaseTask(::engine::Phase::phase, #Name, &Name); \
    static void Name()
