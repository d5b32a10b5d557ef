#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

class TimelinePlayer;

/// What a clip of a custom track carries. It is shared by every player; a mixer copies what it means to change.
class ClipAsset {
public:
    static void Describe(Type<ClipAsset>& type);
    virtual ~ClipAsset() = default;
};

/// A stretch of a track, in seconds.
struct TimelineClip {
    static void Describe(Type<TimelineClip>& type);

    double start = 0;
    double end = 0;
    /// 0 for none.
    double blendOut = 0;
    double easeOut = 0;
    std::unique_ptr<ClipAsset> asset;
};

/// Plays one track for one player, from the player's start to its stop.
class TrackMixer : public Object {
public:
    virtual void OnGraphStart() {}
    virtual void OnGraphStop() {}
    /// At each evaluation. It may set the player's time: later tracks see that, and the next frame goes on from it.
    virtual void ProcessFrame(TimelinePlayer& player) = 0;
};

/// The base of the kinds of track, the game's included.
class TimelineTrack {
public:
    static void Describe(Type<TimelineTrack>& type);
    virtual ~TimelineTrack() = default;

    std::vector<TimelineClip> clips;

    /// The track outlives the mixer. Throws when the track does not fit the player's object.
    virtual std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const = 0;
    virtual double End() const;
};

/// The asset that a `TimelinePlayer` plays: "Name.timeline.yaml".
struct Timeline {
    static void Describe(Type<Timeline>& type);

    /// Seconds. Left at 0, it becomes the end of the last clip or key.
    double duration = 0;
    double frameRate = 60;
    std::vector<std::unique_ptr<TimelineTrack>> tracks;
};

}  // namespace engine
