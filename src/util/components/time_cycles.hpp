#pragma once

namespace kelbot {

/// Counts the whole intervals that pass as frame times are added.
class DeltaTimeCycle {
public:
    /// With `allowSkipFrame` a long frame counts as one cycle and its surplus is dropped.
    /// Without it the interval must be positive.
    DeltaTimeCycle(float interval, bool allowSkipFrame);

    void Reset() { time = 0; }
    int GetCycleCount(float deltaTime);
    /// The time gathered towards the next cycle.
    float Time() const { return time; }

private:
    int CountAtOnce(int counted);

    float time = 0;
    float interval;
    bool allowSkipFrame;
};

/// Turns readings of a clock into the time between them.
struct DeltaTimer {
    void Reset(float time) { lastTime = time; }
    float CalcDeltaTime(float time);

    float lastTime = 0;
};

/// Counts the intervals begun since the last question, from readings of a clock.
class TimeCycle {
public:
    explicit TimeCycle(float interval) : interval(interval) {}

    void Reset(float time);
    int GetCycleCount(float time);

private:
    float startTime = 0;
    float interval;
    int cycles = 0;
};

}  // namespace kelbot
