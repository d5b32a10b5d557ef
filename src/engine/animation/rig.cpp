/*
 * Carries values between tracks and the properties they drive. Tracks that name the same property
 * share one run of channels, where the rest values and the state of the claims are kept. One pass
 * calls Claim for each track, Rest to fill a pose, Sample for each track in the order they lie
 * over each other, and then Write. A claimed channel that no Sample marked as driven gets its rest
 * value back in Write and is let go, unless it is held.
 */
#include "engine/animation/rig.hpp"

namespace engine {

Rig::Rig(SceneObject& root, std::span<const Track> tracks) : root(root), tracks(tracks) {
    for (const Track& track : tracks) {
        const AnimatedProperty::Target target = AnimatedProperty::Find(root, track);
        const std::size_t index = Adopt(target.property);
        // A track may drive only part of a property: with the property's channels starting at 4, a
        // track of its element 1 alone is bound to channel 5 with a count of 1.
        bindings.push_back(
            {index, properties[index].firstChannel + target.first, static_cast<std::size_t>(target.count)});
    }
}

std::size_t Rig::Adopt(const AnimatedProperty& property) {
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i].property == property) return i;
    }
    Channel channel;
    channel.isAngle = property.IsRotation();
    // A width of 0 marks a switched property. Its rest value lives in storage made once here and
    // owned by the Bound; the channel only points into it.
    const auto switchedRest = property.Width() == 0 ? property.SwitchedType().create() : nullptr;
    channel.rest.switched = switchedRest.get();

    properties.push_back({property, channels.size(), switchedRest});
    // A switched property has no numbers but still needs one channel, hence at least 1. The entry
    // above must come first, as it takes the old size of the list as its first channel.
    channels.insert(channels.end(), std::max(property.Width(), 1), channel);
    return properties.size() - 1;
}

bool Rig::Claim(int track) {
    const Binding& binding = bindings[track];
    const Bound& bound = properties[binding.property];
    bool whole = true;
    for (std::size_t i = binding.firstChannel; i < binding.firstChannel + binding.count; ++i) {
        // A channel already claimed keeps its rest value; reading again would take an animated
        // value for the rest.
        if (channels[i].claimed) continue;
        // Channels of an object that is not below the root stay unclaimed, so a later call can try
        // again.
        if (!bound.property.IsBelow(root)) {
            whole = false;
            continue;
        }
        channels[i].claimed = true;
        if (bound.switchedRest) {
            bound.property.ReadSwitched(bound.switchedRest.get());
        } else {
            channels[i].rest.number = bound.property.ReadNumbers()[i - bound.firstChannel];
        }
    }
    return whole;
}

void Rig::Sample(int trackIndex, float progress, std::span<const double> parameters, Pose& pose) const {
    const Track& track = tracks[trackIndex];
    const Binding& binding = bindings[trackIndex];
    const Bound& bound = properties[binding.property];
    if (bound.switchedRest) {
        pose[binding.firstChannel].switched = track.Select(progress, parameters, bound.property.SwitchedType());
        pose[binding.firstChannel].driven = true;
        return;
    }

    const Track::Numbers numbers = track.Evaluate(progress, parameters);
    const std::span values(pose.data() + binding.firstChannel, binding.count);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each track builds on what earlier ones left in the pose: over a rest of 5, adding 2 and
        // then multiplying by 3 gives 21, the other order 17.
        values[i].number = track.LayOver(values[i].number, numbers[i]);
        values[i].driven = true;
    }
}

std::optional<Rig::Lone> Rig::TakeLone(int trackIndex) const {
    const Binding& binding = bindings[trackIndex];
    const Bound& bound = properties[binding.property];
    if (bound.switchedRest) return std::nullopt;
    Lone lone{&bound.property, static_cast<int>(binding.firstChannel - bound.firstChannel),
              static_cast<int>(binding.count)};
    for (int i = 0; i < bound.property.Width(); ++i) {
        const Channel& channel = channels[bound.firstChannel + i];
        if (i < lone.first || i >= lone.first + lone.count) {
            // Write would give this neighbour its rest value and let it go, which is more than a
            // write of the track's own numbers.
            if (channel.claimed && !channel.held) return std::nullopt;
        } else {
            if (!channel.claimed || channel.held) return std::nullopt;
            lone.rest[i - lone.first] = channel.rest.number;
        }
    }
    return lone;
}

void Rig::Write(const Pose& pose) {
    for (Bound& bound : properties) WriteProperty(bound, &pose);
}

void Rig::Release() {
    ++releases;
    for (Bound& bound : properties) {
        // With its claim dropped first, WriteProperty finds nothing to give back and leaves the
        // flag as it is.
        if (bound.property.IsActiveFlagOf(root)) channels[bound.firstChannel].claimed = false;
        WriteProperty(bound, nullptr);
    }
}

void Rig::WriteProperty(Bound& bound, const Pose* pose) {
    const AnimatedProperty& property = bound.property;
    if (!property.IsBelow(root)) return;

    if (bound.switchedRest) {
        const PoseValue* value = TakeValue(bound.firstChannel, pose);
        const void* previous = std::exchange(bound.lastSwitched, value ? value->switched : nullptr);
        // The channel was just let go. The next claim refills the same rest storage, so an equal
        // pointer would no longer mean an equal value.
        if (!channels[bound.firstChannel].claimed) bound.lastSwitched = nullptr;
        if (value && value->switched != previous) property.WriteSwitched(value->switched);
        return;
    }

    Track::Numbers numbers;
    bool read = false, changed = false;
    for (int i = 0, width = property.Width(); i < width; ++i) {
        if (!channels[bound.firstChannel + i].claimed) continue;
        const PoseValue* value = TakeValue(bound.firstChannel + i, pose);
        if (!value) continue;
        // Read once, and only when there is something to write, so that elements nobody claimed
        // are written back with their current values.
        if (!std::exchange(read, true)) numbers = property.ReadNumbers();
        changed |= std::exchange(numbers[i], value->number) != value->number;
    }
    if (changed) property.WriteNumbers(numbers);
}

}  // namespace engine
