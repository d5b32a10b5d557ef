/*
 * Draws three console pages that keep data between draws: collection timings, log entries and the
 * memory sizes of loaded assets. The first two gather in the background, once a frame or as
 * entries arrive, and drop the oldest beyond a limit of ten. The third measures only after its
 * button is pressed, and shows that result until the next snapshot.
 */
#include "debug/console/recording_pages.hpp"

#include "engine/animation/loaded_clips.hpp"
#include "engine/render/texture.hpp"
#include "util/text/string_util.hpp"

namespace kelbot {
namespace {

using MemoryInfo = RuntimeDebugSubConsoleResources::MemoryInfo;

constexpr int keptCollections = 10;
constexpr std::int64_t nanosecondsPerMillisecond = 1'000'000;

// Sorts the caller's list itself, largest first. Entries of equal size keep the order in which
// they came.
std::vector<GUIContent> SortAndLabel(std::vector<MemoryInfo>& entries) {
    std::ranges::stable_sort(entries, std::greater{}, &MemoryInfo::memorySize);
    std::vector<GUIContent> labels;
    for (const auto& [size, name] : entries) {
        labels.emplace_back(Format("{0,-11} : {1}", StringUtil::NicefyBytes(size), name));
    }
    return labels;
}

}  // namespace

ENGINE_SUBTYPE(RuntimeDebugSubConsoleGCAlloc);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleLog);
ENGINE_SUBTYPE(RuntimeDebugSubConsoleResources);

void RuntimeDebugSubConsoleGCAlloc::OnFrame() {
    if (!gcRecorder) gcRecorder = &Sampler::Named(SamplerName);
    // A frame in which the sampler measured nothing adds no entry.
    if (!gcRecorder->isValid || gcRecorder->elapsedNanoseconds <= 0) return;
    // The last time and duration are kept apart from the record, so the summary line still shows
    // them after "Clear" has brought the count to zero.
    gcLastTime = Time::RealSinceStart();
    gcElapsedNanoseconds = gcRecorder->elapsedNanoseconds;
    while (gcLogs.Count() >= keptCollections) gcLogs.EraseFirst();
    gcLogs.InsertLast({gcElapsedNanoseconds, Time::FrameCount(), gcLastTime});
}

void RuntimeDebugSubConsoleGCAlloc::OnSubGUI() {
    PanelLayout::Label(
        Format("lastCG:{0}(ns) / time:{1}(s) / logs count:{2}", gcElapsedNanoseconds, gcLastTime, gcLogs.Count()));
    // The rate divides by the time between the oldest and the newest entry, so one entry alone is
    // not enough.
    if (gcLogs.Count() > 1) DrawAverages();
    if (PanelLayout::Button("Clear", buttonClearOptions)) gcLogs.Clear();
}

void RuntimeDebugSubConsoleGCAlloc::DrawAverages() const {
    std::int64_t sum = 0;
    for (const GCLog& entry : gcLogs) sum += entry.elapsedNanoseconds;
    // Whole milliseconds only: a sum of 2,500,000 ns counts as 2 ms, which over a span of 4 s
    // gives 0.5 ms/s.
    const std::int64_t wholeMilliseconds = sum / nanosecondsPerMillisecond;
    const float span = gcLogs[gcLogs.Count() - 1].realTimeSinceStartup - gcLogs[0].realTimeSinceStartup;
    PanelLayout::Label(Format("Average GC:{0}(ns)", sum / gcLogs.Count()));
    PanelLayout::Label(Format("Logged GC Time Scope:{0}(s)", span));
    PanelLayout::Label(Format("GC Time Per Sec:{0}(ms/s)", static_cast<float>(wholeMilliseconds) / span));
}

void RuntimeDebugSubConsoleLog::Enqueue(const LogEntry& entry) {
    logQueue.push_back(entry.text);
    // Text and context are matched by position, so both queues must grow and shrink together.
    logStacktraceQueue.push_back(entry.context);
    // The queues are emptied only while the page is shown, and anything older would be dropped then.
    if (std::ssize(logQueue) <= MAX_LOG_COUNT) return;
    logQueue.pop_front();
    logStacktraceQueue.pop_front();
}

void RuntimeDebugSubConsoleLog::OnSubGUI() {
    if (!logLabel) {
        // The page changes its own copy of the label style, so wrapping long lines here leaves the
        // skin's label as it is.
        logLabel = Panel::Skin().label;
        logLabel->clipsText = false;
        logLabel->wordWrap = true;
    }
    PanelLayout::Space(1);
    const Panel::SettingsScope restore;
    Panel::Current().color = Color::White;
    pos = PanelLayout::BeginScrollView(pos);
    for (const GUIContent& log : logs) PanelLayout::Label(log, *logLabel);
    PanelLayout::EndScrollView();

    // Waiting entries move over after the list is drawn, so they show from the next call on. With
    // 10 entries held and 4 waiting, the list reaches 14 and is then cut back to the newest 10.
    for (; !logQueue.empty(); logQueue.pop_front(), logStacktraceQueue.pop_front()) {
        logs.InsertLast({logQueue.front() + "\n" + logStacktraceQueue.front(), logStacktraceQueue.front()});
    }
    ReduseLog();
}

void RuntimeDebugSubConsoleLog::ReduseLog() {
    while (logs.Count() > MAX_LOG_COUNT) logs.EraseFirst();
}

void RuntimeDebugSubConsoleResources::OnSubGUI() {
    if (PanelLayout::Button("Snapshot")) {
        // Raised before the list is drawn below, so the waiting notice already appears in this
        // call.
        delaySnapshot = true;
        Start(DelaySnapshot());
    }
    scrollPosition = PanelLayout::BeginScrollView(scrollPosition);
    PanelLayout::Label("== Texture2D ==");
    for (const GUIContent& label : texturesContents) PanelLayout::Label(label);
    PanelLayout::Label("== AnimationClip ==");
    for (const GUIContent& label : animationClipContents) PanelLayout::Label(label);
    if (delaySnapshot) PanelLayout::Label("[Memory Snapshot] please wait...");
    PanelLayout::EndScrollView();
}

Routine RuntimeDebugSubConsoleResources::DelaySnapshot() {
    // The snapshot runs in one go without yielding. The two frames let the notice be drawn before
    // that work starts.
    co_await NextFrame();
    co_await NextFrame();
    Snapshot();
    delaySnapshot = false;
}

void RuntimeDebugSubConsoleResources::Snapshot() {
    // Names and sizes are copied, so the labels do not depend on a texture staying loaded.
    texturesInfo.clear();
    for (const Texture* texture : Texture::Loaded()) {
        texturesInfo.push_back({static_cast<std::int64_t>(texture->MemorySize()), texture->Name()});
    }
    texturesContents = SortAndLabel(texturesInfo);

    animationClipInfo.clear();
    for (const LoadedClip& clip : LoadedClips()) {
        animationClipInfo.push_back({static_cast<std::int64_t>(clip.memorySize), clip.name});
    }
    animationClipContents = SortAndLabel(animationClipInfo);
}

}  // namespace kelbot
