/*
 * Brackets the fixed step with two components on one persistent object. The first stops automatic
 * syncing of transforms to the physics; the second turns it back on and syncs once. Each also sets
 * a clock mark, from which `DustProcesses` works out and averages the time between them.
 */
#include "player/dust/dust_processes.hpp"

#include "engine/physics/physics_2d.hpp"

namespace kelbot {
namespace {

constexpr int SamplesKept = 1024;

}  // namespace

ENGINE_SUBTYPE(DustPreprocess);
ENGINE_SUBTYPE(DustPostprocess);

ENGINE_PHASE(Startup, CreateDustProcesses) { DustPreprocess::Initialize(); }

void DustPreprocess::Initialize() {
    Log::Message("initialized");
    SceneObject& object = SceneObject::Create("Dust Pre & Post Process");
    object.AddComponent<DustPreprocess>();
    object.AddComponent<DustPostprocess>();
    Scenes::MakePersistent(object);
}

void DustPreprocess::OnFixedStep() {
    DustProcesses::BeginFixedUpdateProfiling();
    Physics2D::SetAutoSyncTransforms(false);
}

void DustPostprocess::OnFixedStep() {
    Physics2D::SetAutoSyncTransforms(true);
    // Done before the closing mark, so the measured time includes the cost of this sync.
    Physics2D::SyncTransforms();
    DustProcesses::EndFixedUpdateProfiling();
}

void DustProcesses::BeginFixedUpdateProfiling() {
    RunState<DustProcesses>::Get().timeFixedUpdatePreprocessEnd = Clock::now();
}

void DustProcesses::EndFixedUpdateProfiling() {
    RunState<DustProcesses>::Get().timeFixedUpdatePostprocessStart = Clock::now();
}

// Valid only once both marks of a step are set. Between them it would subtract the new start from
// the previous step's end and come out negative.
std::int64_t DustProcesses::CalcTimeFixedUpdateProcessMicrosecnd() {
    const DustProcesses& marks = RunState<DustProcesses>::Get();
    const auto span = marks.timeFixedUpdatePostprocessStart - marks.timeFixedUpdatePreprocessEnd;
    return std::chrono::duration_cast<std::chrono::microseconds>(span).count();
}

void DustProcesses::LogFixedUpdateAverage() {
    DustProcesses& record = RunState<DustProcesses>::Get();
    RingBuffer<std::int64_t>& samples = record.timeFixedUpdateLogs;
    samples.InsertLast(CalcTimeFixedUpdateProcessMicrosecnd());
    // The oldest sample leaves as the 1025th arrives, so the average follows recent steps.
    if (samples.Count() > SamplesKept) samples.EraseFirst();

    const int second = Math::FloorToInt(Time::RealSinceStart());
    // Logs when the whole second changes: after a call at 7.2, one at 7.9 is silent and one at 8.1
    // logs. The sample just added keeps the divisor below from being zero.
    if (std::exchange(record.lastLoggedRealtime, second) == second) return;
    std::int64_t total = 0;
    for (const std::int64_t sample : samples) total += sample;
    Log::Message(fmt::format("Fixed step: {} microseconds on average", total / samples.Count()));
}

}  // namespace kelbot
