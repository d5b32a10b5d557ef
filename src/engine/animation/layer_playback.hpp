#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/rig.hpp"

namespace engine {

/// The state machine of one layer of one animator.
class LayerPlayback {
public:
    struct DueEvent {
        int event;
        const LayerPlayback* layer;
        const AnimatorState* state;
    };
    /// Frame times do not add up exactly; this near to an end counts as there.
    static constexpr double kTolerance = 1e-5;

    /// Where a state has got to.
    struct Cursor {
        const AnimatorState* state = nullptr;
        /// In passes.
        double time = 0;
        double secondsInState = 0;
        /// Has not advanced yet, so an event right at `time` is still due.
        bool fresh = true;
        /// Was put at an exact time, which its first update shows.
        bool pinned = false;
        bool atEnd = false;
    };

    static void Move(Cursor& cursor, double seconds, std::span<const double> parameters);
    /// How far through its clip the cursor's state shows, from 0 to 1.
    static float Progress(const Cursor& cursor);

    LayerPlayback(const AnimatorController& controller, const AnimatorLayer& layer);

    void Reset();
    void Play(const AnimatorState& state, std::optional<float> normalizedTime);
    void CrossFade(const AnimatorState& state, float seconds);

    const AnimatorState* Current() const { return (leaving.state ? leaving : playing).state; }
    AnimatorStateInfo CurrentInfo() const { return Info(leaving.state ? leaving : playing); }
    AnimatorStateInfo NextInfo() const;
    bool IsFading() const { return leaving.state != nullptr; }

    /// Whether ChooseState has anything to do: something asked for, or a transition that may be taken. A state that
    /// nothing leads away from, as a wriggle that plays for good, has nothing.
    bool HasChoice() const {
        return request || !layer.anyState.empty() || !playing.state->transitions.empty();
    }
    /// Applies what was asked for, then takes at most one transition, which it returns.
    const AnimatorTransition* ChooseState(std::span<const double> parameters);
    void Advance(double seconds, std::span<const double> parameters, std::vector<DueEvent>& due);

    void Claim(Rig& rig) {
        if (claimedState != playing.state || claimedAt != rig.Releases()) ClaimTracks(rig);
    }
    /// Whether this layer, laid over the rest values alone, gives them back as the pose it shows: it neither fades,
    /// holds nor weighs less than whole (which mixes to the sampled value itself).
    bool ShowsAlone(std::span<const double> parameters) const {
        return !leaving.state && !layer.hold && Weight(parameters) >= 1;
    }
    /// Asks for the pose it shows.
    void AskAhead() const { Prefetch(shown.data(), 128); }
    /// Whether it has nothing to choose, shows alone, and its state raises nothing and has one track, whose claim
    /// holds: then an update only moves its cursor and lays that track over the rest values.
    bool PlaysOneTrackAlone(const Rig& rig, std::span<const double> parameters) const {
        return !HasChoice() && ShowsAlone(parameters) && playing.state->events.empty() &&
               playing.state->tracks.size() == 1 && claimedState == playing.state && claimedAt == rig.Releases();
    }
    const Cursor& Playing() const { return playing; }
    /// Takes back the cursor of the state it plays from one who moved it apart while PlaysOneTrackAlone held, with the
    /// pose that it shows there.
    void Resume(const Cursor& cursor, const Rig& rig, std::span<const double> parameters) {
        playing = cursor;
        ApplyAlone(rig, parameters);
    }
    /// Lays this layer over the pose of those below.
    void Apply(const Rig& rig, std::span<const double> parameters, Pose& pose);
    /// Apply over the rest values, where ShowsAlone holds. Returns the pose, which is the one shown.
    const Pose& ApplyAlone(const Rig& rig, std::span<const double> parameters);

private:
    struct Request {
        Cursor cursor;
        float fade = 0;
    };

    static AnimatorStateInfo Info(const Cursor& cursor);
    void Enter(const Cursor& cursor, float fade);
    bool Holds(const AnimatorTransition& transition, std::span<const double> parameters) const;
    void CollectEvents(const Cursor& before, std::vector<DueEvent>& due) const;
    float Weight(std::span<const double> parameters) const {
        return layer.weightParameter < 0 ? layer.weight : static_cast<float>(parameters[layer.weightParameter]);
    }
    void ClaimTracks(Rig& rig);
    void Fade(const Rig& rig, const Pose& below);

    const AnimatorController& controller;
    const AnimatorLayer& layer;
    Cursor playing;
    /// The state being faded out. Its clock runs on, for queries; the fade starts from the pose last shown.
    Cursor leaving;
    std::optional<Request> request;
    double fadeLength = 0;
    double fadeTime = 0;
    /// What this layer last made of the channels it drives or holds; the same as a fade began; and work space.
    Pose shown, fadeStart, sampled;
    /// The state whose tracks were all claimed, when the rig had let go of nothing since; or null.
    const AnimatorState* claimedState = nullptr;
    uint32_t claimedAt = 0;
};

// Inline, as they come once a frame for every animator.
inline void LayerPlayback::Move(Cursor& cursor, double seconds, std::span<const double> parameters) {
    const AnimatorState& state = *cursor.state;
    if (std::exchange(cursor.pinned, false)) seconds = 0;
    cursor.fresh = false;
    cursor.secondsInState += seconds;
    if (state.length <= 0) {
        cursor.atEnd = true;
        return;
    }

    const double before = cursor.time;
    const double rate = state.speedParameter < 0 ? 1 : std::abs(parameters[state.speedParameter]);
    cursor.time += seconds * rate / state.Seconds();
    if (const double end = std::ceil(cursor.time); end - cursor.time < kTolerance) cursor.time = end;

    if (!state.loop) {
        cursor.atEnd = cursor.time >= 1;
    } else if (seconds > 0) {
        cursor.atEnd = std::floor(cursor.time) > std::floor(before);
    }
}

inline float LayerPlayback::Progress(const Cursor& cursor) {
    const AnimatorState& state = *cursor.state;
    const double progress = state.loop ? cursor.time - std::floor(cursor.time) : std::min(cursor.time, 1.0);
    return static_cast<float>(state.reverse ? 1 - progress : progress);
}

}  // namespace engine
