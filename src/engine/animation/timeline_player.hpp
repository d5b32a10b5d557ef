#pragma once

#include "engine/animation/timeline.hpp"
#include "engine/assets/asset.hpp"

namespace engine {

/// Plays a timeline on its object, before the animators of each frame. Disabling it stops it.
class TimelinePlayer : public Component {
public:
    static void Describe(Type<TimelinePlayer>& type);

    /// What happens at the end: stop, stay on the last frame, or start again.
    enum class WrapMode { None, Hold, Loop };
    /// With `Manual` only `Evaluate` moves it.
    enum class UpdateMode { GameTime, UnscaledTime, Manual };

    Asset<Timeline> timeline;
    /// Plays from the beginning whenever it is enabled.
    bool playOnCreate = true;
    WrapMode wrapMode = WrapMode::None;
    UpdateMode updateMode = UpdateMode::GameTime;

    /// Creates the mixers, unless they exist, and plays on from the current time.
    void Play();
    void Pause() { playing = false; }
    /// Does nothing once it has stopped.
    void Resume() { playing = IsStarted(); }
    /// Drops the mixers and goes back to time 0. The objects keep their last pose.
    void Stop();
    /// Advances by `seconds` and runs every mixer, playing or paused. The first evaluation after a start stays where it
    /// is.
    void Evaluate(double seconds = 0);

    bool IsPlaying() const { return playing; }
    /// From `Play` until `Stop`.
    bool IsStarted() const { return mixers != nullptr; }
    /// Has reached its end since it last started.
    bool IsDone() const { return done; }

    double Time() const { return time; }
    void SetTime(double seconds) { time = seconds; }
    double Duration() const { return timeline ? timeline->duration : 0; }

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Mixers {
        Asset<Timeline> timeline;
        std::vector<std::unique_ptr<TrackMixer>> list;
    };

    std::shared_ptr<Mixers> CreateMixers();

    /// Shared with an evaluation under way, which a mixer's callback may stop.
    std::shared_ptr<Mixers> mixers;
    double time = 0;
    bool playing = false;
    bool evaluated = false;
    bool done = false;
};

}  // namespace engine
