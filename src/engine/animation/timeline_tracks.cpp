// The two kinds of track that the engine brings. Content names them; no code does.

#include <algorithm>

#include "engine/animation/rig.hpp"
#include "engine/animation/timeline_player.hpp"

namespace engine {

/// Drives properties as an animator's state does, along the timeline's seconds.
class AnimationTrack : public TimelineTrack {
public:
    static void Describe(Type<AnimationTrack>& type);

    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const override {
        return std::make_unique<Mixer>(*this, player.GetObject());
    }
    // The content lies in curves, not clips, so the end is the length that ReadCurves settled.
    double End() const override { return length; }

private:
    class Mixer : public TrackMixer {
    public:
        // The rig keeps a span over the track's curves, so that list must not change while a mixer
        // exists.
        Mixer(const AnimationTrack& track, SceneObject& root) : track(track), rig(root, track.curves) {}

        void ProcessFrame(TimelinePlayer& player) override {
            // Curves shorter than the timeline stay at their end: 3 s into a length of 2 s gives a
            // progress of 1.
            const float progress =
                track.length > 0 ? Math::Clamp01(static_cast<float>(player.Time()) / track.length) : 0;
            // Claimed anew at each frame, which picks up objects that have come below the root
            // since. It must precede Rest, which copies the rest values noted here.
            for (int i = 0; i < std::ssize(track.curves); ++i) rig.Claim(i);
            rig.Rest(pose);
            for (int i = 0; i < std::ssize(track.curves); ++i) rig.Sample(i, progress, {}, pose);
            // The mixer never calls Release, so the objects keep the last pose written when it
            // goes away.
            rig.Write(pose);
        }

    private:
        const AnimationTrack& track;
        Rig rig;
        Pose pose;
    };

    void ReadCurves() {
        // A given length is only ever raised: 2 with a last key at 3 s becomes 3. All entries are
        // scanned before any is read, since every curve's progress is a part of this common
        // length.
        for (const Node& entry : tracks.Entries()) length = std::max(length, Track::LastKeyTime(entry));
        // The empty parameter list makes an entry with "by" fail to load, which is why
        // ProcessFrame can sample without parameters.
        const TrackSettings settings{length, ease.IsNull() ? EaseLinear : ReadEasing(ease.Text(), ease), {}};
        curves.clear();
        for (const Node& entry : tracks.Entries()) curves.emplace_back(entry, settings);
    }

    Node tracks;
    Node ease;
    float length = 0;
    std::vector<Track> curves;
};

/// Keeps an object active inside its clips and inactive outside them.
class ActivationTrack : public TimelineTrack {
public:
    static void Describe(Type<ActivationTrack>& type);

    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const override {
        return std::make_unique<Mixer>(*this, FindAnimatedObject(player.GetObject(), target.Text(), target));
    }

private:
    class Mixer : public TrackMixer {
    public:
        Mixer(const ActivationTrack& track, SceneObject& target) : track(track), target(&target) {}

        void ProcessFrame(TimelinePlayer& player) override {
            const double time = player.Time();
            const auto covers = [&](const TimelineClip& clip) {
                // A clip's end is exclusive, so of two clips that meet only the later one covers
                // that moment. One that reaches the timeline's end also covers the end itself;
                // otherwise the object would go inactive on the last frame, where Hold stays.
                return time >= clip.start && (time < clip.end || clip.end >= player.Duration());
            };
            if (target) target->SetActive(std::ranges::any_of(track.clips, covers));
        }

    private:
        const ActivationTrack& track;
        Ref<SceneObject> target;
    };

    Node target;
};

ENGINE_TYPE(AnimationTrack, TimelineTrack) {
    type.FIELD(tracks).FIELD(ease).FIELD(length).AfterLoad(&AnimationTrack::ReadCurves);
}
ENGINE_TYPE(ActivationTrack, TimelineTrack) { type.FIELD(target); }

}  // namespace engine
