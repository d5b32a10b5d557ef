/*
 * Moves the time of enabled players and runs their mixers in track order. Play creates the mixers,
 * Evaluate steps the time and calls them, and Stop drops them. Mixer callbacks may stop or restart
 * the player, so each loop over mixers works on its own shared copy of the list.
 */
#include "engine/animation/timeline_player.hpp"

#include "engine/animation/enabled_list.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

ENGINE_ENUM(TimelinePlayer::WrapMode, None, Hold, Loop);
ENGINE_ENUM(TimelinePlayer::UpdateMode, GameTime, UnscaledTime, Manual);

ENGINE_TYPE(TimelinePlayer, Component) {
    type.FIELD(timeline).FIELD(playOnCreate).FIELD(wrapMode).FIELD(updateMode).READABLE(time);
    type.OPERATION(Play).OPERATION(Pause).OPERATION(Resume).OPERATION(Stop);
}

ENGINE_PHASE(Timelines, UpdateTimelines) {
    EnabledList<TimelinePlayer>::ForEach([](TimelinePlayer& player) {
        using enum TimelinePlayer::UpdateMode;
        if (!player.IsPlaying() || player.updateMode == Manual) return;
        player.Evaluate(player.updateMode == UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    });
}

std::shared_ptr<TimelinePlayer::Mixers> TimelinePlayer::CreateMixers() {
    auto created = std::make_shared<Mixers>();
    // The mixers refer to this timeline's tracks, so the list keeps its own handle in case the
    // field is given another timeline.
    created->timeline = timeline;
    for (const auto& track : timeline->tracks) created->list.push_back(track->CreateTrackMixer(*this));
    return created;
}

void TimelinePlayer::Play() {
    if (!timeline) return;
    const bool starting = !mixers;
    // If a track does not fit, this throws before `playing` is set and the player stays unstarted.
    if (starting) mixers = CreateMixers();
    playing = true;
    if (!starting) return;

    done = evaluated = false;
    const std::shared_ptr<Mixers> started = mixers;
    for (const auto& mixer : started->list) mixer->OnGraphStart();
}

void TimelinePlayer::Stop() {
    playing = false;
    time = 0;
    // The state is reset and the member emptied before the callbacks, so they already see a
    // stopped player.
    if (const std::shared_ptr<Mixers> stopped = std::move(mixers)) {
        for (const auto& mixer : stopped->list) mixer->OnGraphStop();
    }
}

void TimelinePlayer::Evaluate(double seconds) {
    const std::shared_ptr<Mixers> running = mixers;
    if (!running) return;
    if (std::exchange(evaluated, true)) time += seconds;
    const double duration = Duration();
    // At 2.5 s of a 2 s timeline, Loop goes on from 0.5 and the other modes stay at 2. A duration
    // of 0 must not reach fmod, which would give NaN.
    time = wrapMode == WrapMode::Loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);

    for (const auto& mixer : running->list) {
        mixer->ProcessFrame(*this);
        // A mixer stopped or restarted the player; the remaining ones belong to the old run.
        if (mixers != running) return;
    }
    // Judged after the mixers, which may have moved the time away from the end.
    done = time >= duration && wrapMode != WrapMode::Loop;
    if (done && wrapMode == WrapMode::None) Stop();
}

void TimelinePlayer::OnValidate() {
    // The mixers are dropped at once; creating them makes a track that does not fit fail here
    // already.
    if (timeline) CreateMixers();
}

void TimelinePlayer::OnEnable() {
    EnabledList<TimelinePlayer>::Add(*this);
    if (playOnCreate) Play();
}

void TimelinePlayer::OnDisable() {
    EnabledList<TimelinePlayer>::Remove(*this);
    Stop();
}

}  // namespace engine
