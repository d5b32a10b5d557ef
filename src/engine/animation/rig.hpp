#pragma once

#include "engine/animation/animated_property.hpp"

namespace engine {

/// What a pose says about one number, or one switched value, of a rig.
struct PoseValue {
    float number = 0;
    const void* switched = nullptr;
    bool driven = false;
    /// Stays as it is once nothing drives it.
    bool held = false;
};

/// One value per channel of a rig.
using Pose = std::vector<PoseValue>;

/// A set of tracks bound to the objects below one root. A property is taken over when a track first drives it, and
/// gets back the value it had then when the last lets go.
class Rig {
public:
    /// Fails at the line of the first track that does not fit. `tracks` must outlive the rig.
    Rig(SceneObject& root, std::span<const Track> tracks);

    const Track& TrackAt(int index) const { return tracks[index]; }
    /// Notes the rest values of what a track is about to drive. False while some of it stays unclaimed.
    bool Claim(int track);
    /// Counts the times a channel was let go, so that a claim that held since then need not be made again.
    uint32_t Releases() const { return releases; }
    /// Fills the pose with the rest values, none of them driven.
    void Rest(Pose& pose) const {
        pose.resize(channels.size());
        for (std::size_t i = 0; i < channels.size(); ++i) pose[i] = channels[i].rest;
    }
    /// Lays a claimed track over the pose.
    void Sample(int track, float progress, std::span<const double> parameters, Pose& pose) const;
    /// Whether every track drives one property, of numbers.
    bool HasOneNumberProperty() const { return properties.size() == 1 && !properties.front().switchedRest; }
    /// What one track of numbers writes, for one who writes it apart from the rig: its property, where the track's
    /// numbers lie among the property's, and the rest values they are laid over.
    struct Lone {
        const AnimatedProperty* property;
        int first = 0;
        int count = 0;
        Track::Numbers rest{};
    };
    /// Where writing a pose that drives this track's channels alone would change nothing of the rig, only the numbers
    /// of the property: its channels are claimed and none holds, and no other channel of the property is claimed
    /// without holding, which would be let go. Else nothing. HasOneNumberProperty must hold.
    std::optional<Lone> TakeLone(int track) const;
    /// The number that lies `blend` of the way between two values of a channel.
    float Mix(std::size_t channel, float from, float to, float blend) const {
        if (blend >= 1) return to;
        return channels[channel].isAngle ? Math::LerpAngle(from, to, blend) : Math::Lerp(from, to, blend);
    }

    /// Asks for its lists with a depth of 1, and with 2 for the first object it writes to.
    void AskAhead(int depth) const {
        if (depth == 1) {
            Prefetch(bindings.data());
            Prefetch(properties.data(), sizeof(Bound));
            Prefetch(channels.data(), 128);
        } else if (!properties.empty()) {
            properties.front().property.AskAhead();
        }
    }
    /// Runs whatever hooks the writes cause, which may `Release`.
    void Write(const Pose& pose);
    /// Puts back the rest value of everything claimed, except the root's own active flag.
    void Release();

private:
    struct Channel {
        PoseValue rest;
        bool claimed = false;
        bool held = false;
        bool isAngle = false;
    };
    struct Bound {
        AnimatedProperty property;
        std::size_t firstChannel = 0;
        std::shared_ptr<void> switchedRest;
        const void* lastSwitched = nullptr;
    };
    struct Binding {
        std::size_t property = 0;
        std::size_t firstChannel = 0;
        std::size_t count = 0;
    };

    std::size_t Adopt(const AnimatedProperty& property);
    /// What to write to a channel now, or null. Without a pose, everything claimed is given back.
    const PoseValue* TakeValue(std::size_t index, const Pose* pose) {
        Channel& channel = channels[index];
        if (!channel.claimed) return nullptr;
        if (pose && (*pose)[index].driven) {
            channel.held = (*pose)[index].held;
            return &(*pose)[index];
        }
        if (pose && channel.held) return nullptr;
        channel.claimed = channel.held = false;
        ++releases;
        return &channel.rest;
    }
    void WriteProperty(Bound& bound, const Pose* pose);

    SceneObject& root;
    std::span<const Track> tracks;
    std::vector<Binding> bindings;
    std::vector<Bound> properties;
    std::vector<Channel> channels;
    uint32_t releases = 0;
};

}  // namespace engine
