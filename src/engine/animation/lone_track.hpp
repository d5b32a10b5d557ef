#pragma once

#include "engine/animation/layer_playback.hpp"

namespace engine {

/// An animator's one layer, while it plays one track of one property of numbers with nothing to choose, fade, weigh
/// or raise, as a wriggle does frame after frame: what its update reads, in one place. It takes the layer's cursor
/// and what the rig writes through just after they wrote, and advancing and writing here then comes to the same as
/// their long way, for as long as nothing else of them changes; it gives the cursor back before anything else reads
/// or moves them. So a steady update reads this and the property, and no layer, pose or rig.
class LoneTrack {
public:
    /// Takes the cursor where the layer and the rig play and write this way, and says whether it did.
    bool Take(const LayerPlayback& layer, const Rig& rig, const SceneObject& root, std::span<const double> parameters);
    bool Held() const { return track != nullptr; }
    /// Advances, lays the track over the rest values and writes them: Move, Claim, ApplyAlone and Rig::Write.
    /// Whatever hooks the write runs may give the cursor back or drop it.
    void Update(double seconds, const std::vector<double>& parameters, const SceneObject& root);
    /// Gives the cursor back to the layer, which shows its pose as of the last update.
    void GiveBack(LayerPlayback& layer, const Rig& rig, std::span<const double> parameters);
    /// Lets the cursor go, where the layer starts anew.
    void Drop() { track = nullptr; }
    /// Asks for what writing reads, where its animator's pass does not: a property that is not the root's own pose.
    void AskAhead() const {
        if (!ownPose) property->AskAhead();
    }

private:
    // What a steady update reads of it comes first, and fits in one line of memory with what precedes it.
    LayerPlayback::Cursor cursor;
    const Track* track = nullptr;
    AnimatedProperty::Kind kind = AnimatedProperty::Kind::Position;
    /// Where the track's numbers lie among the property's.
    std::uint8_t first = 0;
    std::uint8_t count = 0;
    /// The property is the root's own position, rotation or scale. That stays below the root for as long as the root's
    /// animator updates, so it is written to the root's transform with no look at the property.
    bool ownPose = false;
    /// The state's speed or the track's keys follow a parameter; else the parameters are not looked at.
    bool readsParameters = false;
    /// Read only where the property is not the root's own pose.
    const AnimatedProperty* property = nullptr;
    /// Read only for a track that adds or multiplies.
    Track::Numbers rest{};
};

}  // namespace engine
