/*
 * Plays one layer with two cursors, for the state playing and the one it fades out, and lays the
 * result over the pose below. Play and CrossFade only leave a request, which ChooseState turns
 * into a new state. Advance then moves the clocks and gathers due events, and Apply samples and
 * blends. A fade starts from the pose last shown, not from the old state's clip.
 */
#include "engine/animation/layer_playback.hpp"

#include <algorithm>

namespace engine {

LayerPlayback::LayerPlayback(const AnimatorController& controller, const AnimatorLayer& layer)
    : controller(controller), layer(layer) {
    Reset();
}

void LayerPlayback::Reset() {
    request.reset();
    // Takes the first state as the default, so a layer needs at least one. The zero fade also
    // drops a state still being faded out.
    Enter({&layer.states.front()}, 0);
    std::ranges::fill(shown, PoseValue());
}

void LayerPlayback::Play(const AnimatorState& state, std::optional<float> normalizedTime) {
    request.reset();
    if (normalizedTime) {
        request = {{.state = &state, .time = std::max(*normalizedTime, 0.f), .pinned = true}};
    } else if (&state != playing.state) {
        // Going back to the state that is fading out picks up its running clock instead of
        // starting it over. Playing the current state with no time given only cancels an earlier
        // request.
        request = {&state == leaving.state ? leaving : Cursor{&state}};
    }
}

void LayerPlayback::CrossFade(const AnimatorState& state, float seconds) {
    request.reset();
    if (&state != playing.state || !state.loop) request = {{&state}, seconds};
}

AnimatorStateInfo LayerPlayback::NextInfo() const {
    if (request) return Info(request->cursor);
    return leaving.state ? Info(playing) : AnimatorStateInfo();
}

AnimatorStateInfo LayerPlayback::Info(const Cursor& cursor) {
    const AnimatorState& state = *cursor.state;
    // A state of no length is over as soon as it begins.
    const double time = state.length > 0 ? cursor.time : 1 + cursor.secondsInState;
    return {state.nameHash, state.fullPathHash, static_cast<float>(time), state.Seconds(), state.loop};
}

void LayerPlayback::Enter(const Cursor& cursor, float fade) {
    // Must come before `playing` is overwritten. A fade cut short loses its older state, but the
    // new fade starts from the blend last shown.
    leaving = fade > 0 ? playing : Cursor();
    playing = cursor;
    fadeLength = fade;
    fadeTime = 0;
    if (fade > 0) fadeStart = shown;
}

const AnimatorTransition* LayerPlayback::ChooseState(std::span<const double> parameters) {
    if (request) {
        Enter(request->cursor, request->fade);
        request.reset();
    }
    const auto take = [&](const AnimatorTransition& transition) {
        Enter({&layer.states[transition.target]}, transition.fade);
        return &transition;
    };
    for (const AnimatorTransition& transition : layer.anyState) {
        // Without a trigger, a condition that stays true would restart its own target on every
        // update.
        const bool allowed = &layer.states[transition.target] != playing.state || transition.UsesTrigger();
        if (allowed && Holds(transition, parameters)) return take(transition);
    }
    for (const AnimatorTransition& transition : playing.state->transitions) {
        if (Holds(transition, parameters)) return take(transition);
    }
    return nullptr;
}

bool LayerPlayback::Holds(const AnimatorTransition& transition, std::span<const double> parameters) const {
    return std::ranges::all_of(transition.terms, [&](const TransitionTerm& term) {
        switch (term.kind) {
            case TransitionTerm::Kind::End: return playing.atEnd;
            case TransitionTerm::Kind::After: return term.Accepts(playing.secondsInState + kTolerance);
            case TransitionTerm::Kind::ParameterSize: return term.Accepts(std::abs(parameters[term.parameter]));
            default: return term.Accepts(parameters[term.parameter]);
        }
    });
}

void LayerPlayback::Advance(double seconds, std::span<const double> parameters, std::vector<DueEvent>& due) {
    if (playing.state->events.empty()) {
        Move(playing, seconds, parameters);
    } else {
        const Cursor before = playing;
        Move(playing, seconds, parameters);
        CollectEvents(before, due);
    }

    if (!leaving.state) return;
    Move(leaving, seconds, parameters);
    fadeTime += seconds;
    if (fadeTime + kTolerance >= fadeLength) leaving = {};
}

// For a loop going from 0.9 to 2.1, an event at 0.5 is tried at 0.5, 1.5 and 2.5, and only 1.5 is
// due. The start is left out and the end counted, so an event on the border of two updates is
// raised once; a fresh cursor counts its start too.
void LayerPlayback::CollectEvents(const Cursor& before, std::vector<DueEvent>& due) const {
    const AnimatorState& state = *playing.state;
    const double firstPass = state.loop ? std::floor(before.time) : 0;
    const double lastPass = state.loop ? playing.time : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (int event : state.events) {
            const double time = pass + controller.events[event].progress;
            const bool ahead = before.fresh ? time >= before.time : time > before.time;
            if (ahead && time <= playing.time) due.push_back({event, this, &state});
        }
    }
}

void LayerPlayback::ClaimTracks(Rig& rig) {
    bool whole = true;
    // The call stands before `whole` so that every track is tried even after one has failed. A
    // null claimedState then makes the next Claim try again.
    for (int track : playing.state->tracks) whole = rig.Claim(track) && whole;
    claimedState = whole ? playing.state : nullptr;
    claimedAt = rig.Releases();
}

const Pose& LayerPlayback::ApplyAlone(const Rig& rig, std::span<const double> parameters) {
    rig.Rest(shown);
    const float progress = Progress(playing);
    for (int track : playing.state->tracks) rig.Sample(track, progress, parameters, shown);
    return shown;
}

void LayerPlayback::Apply(const Rig& rig, std::span<const double> parameters, Pose& pose) {
    shown.resize(pose.size());
    fadeStart.resize(pose.size());
    sampled.resize(pose.size());
    // Starts from the pose below with nothing marked as driven, so that what the tracks drive can
    // be told apart afterwards.
    for (std::size_t i = 0; i < pose.size(); ++i) sampled[i] = {pose[i].number, pose[i].switched, false, pose[i].held};
    const float progress = Progress(playing);
    for (int track : playing.state->tracks) rig.Sample(track, progress, parameters, sampled);
    if (leaving.state) Fade(rig, pose);

    const float weight = Weight(parameters);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const PoseValue& value = sampled[i];
        // Kept as it is before the layer's weight, since a later fade starts from it and is
        // weighted then.
        if (value.driven || !layer.hold) shown[i] = value;
        if (!value.driven) continue;
        pose[i] = {rig.Mix(i, pose[i].number, value.number, weight), weight >= 0.5f ? value.switched : pose[i].switched,
                   true, layer.hold};
    }
}

/// Numbers blend from the pose last shown; switched values are the new state's at once.
void LayerPlayback::Fade(const Rig& rig, const Pose& below) {
    const float blend = static_cast<float>(fadeTime / fadeLength);
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        const PoseValue& start = fadeStart[i];
        PoseValue& value = sampled[i];
        if (!value.driven && (layer.hold || !start.driven)) continue;
        // At 0.1 s of a 0.4 s fade, a number mixed linearly from 10 to 20 stands at 12.5. A
        // channel that only the old state drove goes back to the pose below, which `sampled` began
        // with.
        value.number = rig.Mix(i, (start.driven ? start : below[i]).number, value.number, blend);
        value.driven = true;
    }
}

}  // namespace engine
