#pragma once

#include <chrono>

#include "util/containers/ring_buffer.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Runs first in every fixed step, and stops writes to transforms from reaching the physics one by one.
class DustPreprocess : public Component {
public:
    /// Makes the persistent object that carries this and its twin.
    static void Initialize();

private:
    void OnFixedStep() override;
};

/// Runs last in every fixed step, and hands all those writes over at once.
class DustPostprocess : public Component {
    void OnFixedStep() override;
};

/// Times what lies between the two, by the wall clock. Nothing in play depends on it.
class DustProcesses {
public:
    static void BeginFixedUpdateProfiling();
    static void EndFixedUpdateProfiling();
    static std::int64_t CalcTimeFixedUpdateProcessMicrosecnd();
    /// Notes the last step, and at most once a second logs the average of the recent ones.
    static void LogFixedUpdateAverage();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point timeFixedUpdatePreprocessEnd;
    Clock::time_point timeFixedUpdatePostprocessStart;
    int lastLoggedRealtime = 0;
    RingBuffer<std::int64_t> timeFixedUpdateLogs{2048};
};

}  // namespace kelbot
