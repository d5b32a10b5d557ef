/*
 * Runs a layer's single track on a copy of its cursor and writes the property directly. Take fills
 * the copy only once all its checks have passed, Update moves it and writes, and GiveBack returns
 * it. Until then the layer's own cursor and shown pose lag behind, so nothing may rely on them.
 */
#include "engine/animation/lone_track.hpp"

namespace engine {
namespace {

/// Puts the values in place among the numbers, and says whether any of them differs by a bit.
bool Lay(Track::Numbers& numbers, const Track::Numbers& values, int first, int count) {
    bool changed = false;
    // `|=` does not stop early, so every number is stored even once a change is found.
    for (int i = 0; i < count; ++i) changed |= std::exchange(numbers[first + i], values[i]) != values[i];
    return changed;
}

}  // namespace

bool LoneTrack::Take(const LayerPlayback& layer, const Rig& rig, const SceneObject& root,
                     std::span<const double> parameters) {
    if (!rig.HasOneNumberProperty() || !layer.PlaysOneTrackAlone(rig, parameters)) return false;
    const int index = layer.Playing().state->tracks.front();
    const std::optional<Rig::Lone> lone = rig.TakeLone(index);
    if (!lone) return false;
    cursor = layer.Playing();
    track = &rig.TrackAt(index);
    property = lone->property;
    kind = property->GetKind();
    first = static_cast<std::uint8_t>(lone->first);
    count = static_cast<std::uint8_t>(lone->count);
    ownPose = property->IsPoseOf(root);
    readsParameters = cursor.state->speedParameter >= 0 || track->ReadsParameters();
    rest = lone->rest;
    return true;
}

void LoneTrack::Update(double seconds, const std::vector<double>& parameters, const SceneObject& root) {
    const std::span<const double> read = readsParameters ? std::span(parameters) : std::span<const double>();
    LayerPlayback::Move(cursor, seconds, read);
    const Track::Numbers sampled = track->Evaluate(LayerPlayback::Progress(cursor), read);
    Track::Numbers values;
    if (track->mode == Track::Mode::Replace) {
        values = sampled;
    } else {
        for (int i = 0; i < count; ++i) values[i] = track->LayOver(rest[i], sampled[i]);
    }

    if (ownPose) {
        Transform& transform = root.GetTransform();
        // Reads the whole property, since the track may drive only part of it: `first` 1 and
        // `count` 1 replace the second number and keep the rest.
        Track::Numbers numbers = AnimatedProperty::ReadPose(kind, transform);
        if (Lay(numbers, values, first, count)) AnimatedProperty::WritePose(kind, transform, numbers);
    } else if (property->IsBelow(root)) {
        Track::Numbers numbers = property->ReadNumbers();
        // The write is the last step, as its hooks may drop this track or give it back.
        if (Lay(numbers, values, first, count)) property->WriteNumbers(numbers);
    }
}

void LoneTrack::GiveBack(LayerPlayback& layer, const Rig& rig, std::span<const double> parameters) {
    // Resume also samples the pose at this cursor, so a later fade starts from where the track
    // stood.
    layer.Resume(cursor, rig, parameters);
    track = nullptr;
}

}  // namespace engine
