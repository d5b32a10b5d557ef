#include "engine/scene/time.hpp"

#include "engine/base/math.hpp"

namespace engine {
namespace {

/// A longer frame is a stall: the rest of its time is dropped, so that fixed steps do not pile up.
constexpr double longestFrame = 0.1;
/// Forgives the rounding in a sum of frame lengths.
constexpr double tolerance = 1e-7;

}  // namespace

constinit Time::State Time::state;

float Time::StepFraction() { return Math::Clamp01(static_cast<float>((state.time - PreciseFixed()) / fixedStep)); }

void Time::BeginFrame(double seconds) {
    ++state.frames;
    state.real += seconds;
    seconds = Math::Clamp(seconds, 0, longestFrame);
    state.unscaled += seconds;
    state.unscaledDelta = static_cast<float>(seconds);
    state.time += seconds * state.scale;
    state.delta = static_cast<float>(seconds * state.scale);
    state.smoothDelta = state.frames == 1 ? state.delta : Math::Lerp(state.smoothDelta, state.delta, 0.2f);
}

bool Time::BeginFixedStep() {
    if (state.scale == 0 || PreciseFixed() + fixedStep > state.time + tolerance) return false;
    ++state.steps;
    state.fixedUnscaled = state.unscaled - (state.time - PreciseFixed()) / state.scale;
    return state.inFixedStep = true;
}

}  // namespace engine
