/*
 * Builds two-key curves and evaluates a curve by finding the two keys around a time and blending
 * them with their tangents.
 */
#include "engine/base/curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Curve Curve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time have no slope, and dividing by their distance would not give a finite
    // one.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here, before the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a time strictly inside the keys, so both neighbours exist and the
    // span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    const CurveKey& from = *(next - 1);
    const CurveKey& to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Linear(0, 0, 2, 4) at time 0.5 has t = 0.25: 0.625 from the values plus 0.375 from the
    // slopes of 2 gives 1.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace engine
