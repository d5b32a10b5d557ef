#pragma once

#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes on either side. An infinite one holds the earlier key's value across that segment.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A cubic curve through keys in order of time. It holds its end values outside them, and is 0 with no keys.
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    int KeyCount() const { return static_cast<int>(keys.size()); }
    float LastKeyTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;
};

}  // namespace engine
