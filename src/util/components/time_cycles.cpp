/*
 * Turns elapsed time into counts of intervals, from frame deltas or from clock readings. The
 * objects keep state between calls, so asking twice does not count the same time twice.
 */
#include "util/components/time_cycles.hpp"

#include "util/prelude.hpp"

namespace kelbot {

DeltaTimeCycle::DeltaTimeCycle(float interval, bool allowSkipFrame)
    : interval(interval), allowSkipFrame(allowSkipFrame) {
    if (!allowSkipFrame && interval <= 0) throw ArgumentError("interval", "Value must be positive");
}

int DeltaTimeCycle::GetCycleCount(float deltaTime) {
    time += deltaTime;
    if (time <= interval) return 0;
    if (allowSkipFrame) {
        time = 0;
        return 1;
    }
    int count = 0;
    for (; time > interval; time -= interval) {
        // An interval below the resolution of the gathered time would never wear it down: count the rest at once.
        if (time - interval == time) return CountAtOnce(count);
        ++count;
    }
    return count;
}

int DeltaTimeCycle::CountAtOnce(int counted) {
    // Matches the loop, which stops at exactly one interval left: 2.5 intervals count 2, and so do
    // exactly 3.
    const double cycles = std::ceil(static_cast<double>(time) / interval) - 1;
    time = static_cast<float>(time - cycles * interval);
    // The cap is applied as a double because converting a larger value to int is undefined.
    return static_cast<int>(std::min(counted + cycles, static_cast<double>(std::numeric_limits<int>::max())));
}

float DeltaTimer::CalcDeltaTime(float time) { return time - std::exchange(lastTime, time); }

void TimeCycle::Reset(float time) {
    startTime = time;
    cycles = 0;
}

int TimeCycle::GetCycleCount(float time) {
    const float passed = time - startTime;
    // The negated test also sends NaN to 0, before the conversion to int.
    if (!(passed > interval * static_cast<float>(cycles))) return 0;
    const int begun = Math::CeilToInt(passed / interval);
    // With interval 2, a reading 5 after the start gives ceil(2.5) = 3; 6 then adds nothing, and
    // 6.5 adds 1.
    return static_cast<int>(std::int64_t{begun} - std::exchange(cycles, begun));
}

}  // namespace kelbot
