#pragma once

#include <deque>

#include "debug/console/runtime_debug_console.hpp"
#include "engine/base/sampler.hpp"
#include "util/containers/ring_buffer.hpp"

// The pages that keep a record of their own.
namespace kelbot {

/// The last ten garbage collections. Without a collector the sampler is not valid and the record stays empty.
class RuntimeDebugSubConsoleGCAlloc : public RuntimeDebugSubConsoleBase {
public:
    static constexpr const char* SamplerName = "GC.Collect";

    struct GCLog {
        std::int64_t elapsedNanoseconds = 0;
        int frame = 0;
        float realTimeSinceStartup = 0;
    };

    void OnSubGUI() override;

private:
    void OnFrame() override;
    void DrawAverages() const;

    RingBuffer<GCLog> gcLogs;
    const Sampler* gcRecorder = nullptr;
    float gcLastTime = 0;
    std::int64_t gcElapsedNanoseconds = 0;
    GUILayoutOptions buttonClearOptions = GUILayoutOptionsCache::Instance().noExpandWidthOption;
};

/// The last ten entries of the log. The object that an entry is about stands where a stack trace would.
class RuntimeDebugSubConsoleLog : public RuntimeDebugSubConsoleBase {
public:
    static constexpr int MAX_LOG_COUNT = 10;

    void OnSubGUI() override;

private:
    void OnEnable() override { Log::OnEntry().Add(this, &RuntimeDebugSubConsoleLog::Enqueue); }
    void OnDisable() override { Log::OnEntry().Remove(this, &RuntimeDebugSubConsoleLog::Enqueue); }

    void Enqueue(const LogEntry& entry);
    void ReduseLog();

    RingBuffer<GUIContent> logs{16};
    std::deque<std::string> logQueue;
    std::deque<std::string> logStacktraceQueue;
    std::optional<GUIStyle> logLabel;
    Vector2 pos;
};

/// The loaded textures and animation clips, largest first, as of the last snapshot.
class RuntimeDebugSubConsoleResources : public RuntimeDebugSubConsoleBase {
public:
    struct MemoryInfo {
        std::int64_t memorySize = 0;
        std::string name;
    };

    void OnSubGUI() override;

private:
    Routine DelaySnapshot();
    void Snapshot();

    bool delaySnapshot = false;
    std::vector<MemoryInfo> texturesInfo;
    std::vector<GUIContent> texturesContents;
    std::vector<MemoryInfo> animationClipInfo;
    std::vector<GUIContent> animationClipContents;
    Vector2 scrollPosition;
};

}  // namespace kelbot
