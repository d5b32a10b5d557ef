#pragma once

#include <cstdint>

namespace engine {

/// The clocks of a run, in seconds. They advance only with the frames, never with the wall clock. Inside a fixed
/// step the frame clocks read as the fixed ones.
class Time {
public:
    static constexpr float FixedDelta() { return static_cast<float>(fixedStep); }

    /// Game time: scaled, and never reset by a scene change.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return state.inFixedStep ? PreciseFixed() : state.time; }
    static float Delta() { return state.inFixedStep ? FixedDelta() : state.delta; }
    /// The time of the current fixed step, or of the last one.
    static float Fixed() { return static_cast<float>(PreciseFixed()); }

    static float Unscaled() { return static_cast<float>(state.inFixedStep ? state.fixedUnscaled : state.unscaled); }
    static float UnscaledDelta() { return state.inFixedStep ? FixedUnscaledDelta() : state.unscaledDelta; }
    static float FixedUnscaled() { return static_cast<float>(state.fixedUnscaled); }
    static float FixedUnscaledDelta() { return state.scale > 0 ? FixedDelta() / state.scale : FixedDelta(); }
    /// A running average of `Delta`.
    static float SmoothDelta() { return state.smoothDelta; }
    /// Unscaled, and counting the time that long stalls dropped.
    static float RealSinceStart() { return static_cast<float>(state.real); }
    static float SinceSceneLoad() { return static_cast<float>(PreciseNow() - state.sceneLoadTime); }

    /// At 0 the frames go on with no time in them, and there are no fixed steps. It survives scene changes.
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    /// Advances before the frame's fixed steps.
    static int FrameCount() { return state.frames; }
    static std::int64_t FixedStepCount() { return state.steps; }
    static bool InFixedStep() { return state.inFixedStep; }
    /// How far the frame lies between the last fixed step and the next, in 0..1.
    static float StepFraction();

private:
    friend class Runtime;
    friend class Scenes;

    static constexpr double fixedStep = 0.02;

    struct State {
        double time = 0, unscaled = 0, fixedUnscaled = 0, real = 0, sceneLoadTime = 0;
        float delta = 0, unscaledDelta = 0, smoothDelta = 0, scale = 1;
        int frames = 0;
        std::int64_t steps = 0;
        bool inFixedStep = false;
    };

    static double PreciseFixed() { return static_cast<double>(state.steps) * fixedStep; }
    static void BeginFrame(double seconds);
    /// False when no step is due.
    static bool BeginFixedStep();

    static State state;
};

}  // namespace engine
