/*
 * Carries one run of the game from construction to destruction and fixes the order in which
 * scenes, hooks, routines and phase tasks take their turns. Tasks sit in per-phase lists that
 * outlast a run, while the flags are reset at both ends of it. `Frame` applies a scene change,
 * moves time on, takes the fixed steps, then runs the frame hooks, routines and later phases, and
 * ends with the destructions.
 */
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/assets/project_settings.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/lifecycle.hpp"
#include "engine/scene/routine_scheduler.hpp"

namespace engine {
namespace {

struct PhaseTask {
    // Only a view, so the text must live as long as the list; `ENGINE_PHASE` passes a literal.
    std::string_view name;
    void (*run)();
};

std::vector<PhaseTask>& TasksOf(Phase phase) {
    // Local to the function, so the lists exist as soon as the first registration asks, even while
    // globals are still being initialised. The size is taken from `RunEnd`, which must stay the
    // last phase.
    static std::array<std::vector<PhaseTask>, static_cast<std::size_t>(Phase::RunEnd) + 1> tasks;
    return tasks[static_cast<std::size_t>(phase)];
}

struct RunFlags {
    RunOptions options;
    bool exists = false;
    bool paused = false;
    bool quitRequested = false;
    int targetFrameRate = -1;
    int screenWidth = 1280;
    int screenHeight = 720;
    Event<> onQuitting;
};

/// Not a `RunState`, since their destructors may still ask for the options.
RunFlags& Flags() {
    static RunFlags flags;
    return flags;
}

}  // namespace

Runtime::Runtime(RunOptions options) {
    if (Flags().exists) throw InvalidOperationError("Only one run can exist at a time");
    detail::ReleaseRunStates();  // Those that were used outside a run.
    // Also drops a quit request, a pause, a screen size or `onQuitting` listeners left from before
    // the run.
    Flags() = {};
    Flags().exists = true;
    Flags().options = std::move(options);
    Time::state = {};
    // Seeded before `RunBegin`, so the numbers its tasks draw follow from the seed too.
    Random::Seed(Options().seed);
    RunPhase(Phase::RunBegin);
}

Runtime::~Runtime() {
    // Listeners and `OnQuit` come first because they need living objects, and `RunEnd` tasks come
    // before the release because they may use run states.
    Flags().onQuitting();
    Lifecycle::Get().Broadcast([](Component& component) { component.OnQuit(); });
    Scenes::UnloadAll();
    Lifecycle::Get().EndFrame();
    RunPhase(Phase::RunEnd);
    detail::ReleaseRunStates();
    Flags() = {};
    Time::state = {};
}

void Runtime::LoadFirstScene() { Scenes::LoadNow(ProjectSettings::Get().firstScene); }

void Runtime::Frame(double seconds) {
    if (IsPaused()) return;
    Lifecycle& lifecycle = Lifecycle::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    // The new scene comes in before time moves, so its first frame is a whole one, with input,
    // fixed steps and hooks.
    Scenes::ApplyPendingChange();
    Time::BeginFrame(seconds);
    lifecycle.RunPendingStarts();
    RunPhase(Phase::Input);
    RunPhase(Phase::Services);

    RunPhase(Phase::BeforeFixedSteps);
    // A scene that has been asked to go gets no further step.
    while (!Scenes::ChangePending() && Time::BeginFixedStep()) {
        lifecycle.RunHook(Hook::FixedStep);
        RunPhase(Phase::Physics);
        lifecycle.RunPendingStarts();
        RunPhase(Phase::Contacts);
        // A component woken since is started before any of its routines goes on.
        lifecycle.RunPendingStarts();
        routines.Resume(RoutineScheduler::Pass::FixedStep);
        // Lowered only after the contacts and routines, which still belong to the step.
        Time::state.inFixedStep = false;
    }
    RunPhase(Phase::AfterFixedSteps);

    lifecycle.RunHook(Hook::Frame);
    routines.Resume(RoutineScheduler::Pass::Frame);
    for (const Phase phase : {Phase::Timelines, Phase::Animators, Phase::Constraints}) RunPhase(phase);
    lifecycle.RunHook(Hook::AfterFrame);
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Panels, Phase::Draw, Phase::Audio}) RunPhase(phase);
    lifecycle.RunPendingStarts();
    routines.Resume(RoutineScheduler::Pass::EndOfFrame);
    lifecycle.EndFrame();
}

const RunOptions& Runtime::Options() { return Flags().options; }

// Linux keeps this link to the running binary, so the answer does not depend on the working
// directory.
std::string Runtime::ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

bool Runtime::IsPlaying() { return !Lifecycle::Get().IsLoading(); }

bool Runtime::IsPaused() { return Flags().paused; }

void Runtime::SetPaused(bool paused) {
    // The new value is stored before anyone is told, so `IsPaused` already agrees inside the tasks
    // and hooks. Setting the same value again tells nobody.
    if (std::exchange(Flags().paused, paused) == paused) return;
    RunPhase(Phase::PauseChanged);
    Lifecycle::Get().Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::RequestQuit() { Flags().quitRequested = true; }
bool Runtime::QuitRequested() { return Flags().quitRequested; }
Event<>& Runtime::OnQuitting() { return Flags().onQuitting; }

int Runtime::TargetFrameRate() { return Flags().targetFrameRate; }
void Runtime::SetTargetFrameRate(int rate) { Flags().targetFrameRate = rate; }

void Runtime::RunHook(Hook hook) { Lifecycle::Get().RunHook(hook); }
void Runtime::RunPendingStarts() { Lifecycle::Get().RunPendingStarts(); }

void Runtime::RunPhase(Phase phase) {
    for (const PhaseTask& task : TasksOf(phase)) Guarded(nullptr, task.run);
}

bool Runtime::AddPhaseTask(Phase phase, const char* name, void (*task)()) {
    std::vector<PhaseTask>& tasks = TasksOf(phase);
    // Initialisation order across source files is not fixed, so sorting by name keeps the order of
    // tasks repeatable. With `A` and `C` listed, `B` goes in before `C`; equal names keep the
    // order they came in.
    tasks.insert(std::ranges::upper_bound(tasks, std::string_view(name), {}, &PhaseTask::name), {name, task});
    return true;
}

int Screen::Width() { return Flags().screenWidth; }
int Screen::Height() { return Flags().screenHeight; }

void Screen::SetSize(int width, int height) {
    // A size of 0 or less becomes 1, so a ratio of the two sides never divides by zero.
    Flags().screenWidth = std::max(width, 1);
    Flags().screenHeight = std::max(height, 1);
}

}  // namespace engine
