/*
 * Estimates how much of a flare is in view by testing sample points against tiles, and sends the
 * smoothed share to an animator. OnStart lays out the points and may collect the tilemaps, both
 * just once, so later changes to those settings or new tilemaps go unnoticed. OnFrame moves the
 * points along with the object.
 */
#include "stage/effects/tilemap_lens_flare.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/tilemap.hpp"

namespace kelbot {

ENGINE_TYPE(TilemapLensFlare, Component) {
    type.FIELD(animator).FIELD(occluderTilemaps).FIELD(autoOccruderTilemaps).FIELD(autoOccruderTilemapNameContains);
    type.FIELD(checkCount).FIELD(checkRadius).FIELD(checkSpiralLoops);
    type.FIELD(visiblitySmoothTime).FIELD(visiblityLinerSpeed).READABLE(visiblity);
}

void TilemapLensFlare::OnStart() {
    // Even a checkCount of 0 yields one sample, which keeps the divisor in OnFrame above zero.
    const int last = std::max(checkCount - 1, 0);
    for (int i = 0; i <= last; ++i) {
        const float along = Math::InverseLerp(0, last, i);
        // Angle and radius grow together. With the defaults, sample 5 of 0 to 15 is a third of the
        // way: one full turn, at a radius of about 0.17.
        offsets.push_back(Vector2::Up.Rotated(along * 360 * checkSpiralLoops) * along * checkRadius);
    }

    if (!autoOccruderTilemaps) return;
    // Drops tilemaps that were assigned by hand.
    occluderTilemaps.clear();
    for (Tilemap* tilemap : FindComponents<Tilemap>()) {
        const std::string& name = tilemap->GetObject().Name();
        if (name.find(autoOccruderTilemapNameContains) != name.npos) occluderTilemaps.emplace_back(tilemap);
    }
}

void TilemapLensFlare::OnFrame() {
    layPoint = GetTransform().Position();
    const auto free = std::ranges::count_if(offsets, [&](Vector2 offset) { return !IsCovered(layPoint + offset); });
    // Twelve free points of sixteen give 0.75; the casts prevent an integer division.
    visiblity = static_cast<float>(free) / static_cast<float>(offsets.size());

    // The velocity must survive between frames, since SmoothDamp reads it and updates it.
    visiblitySmoothed = Math::SmoothDamp(visiblitySmoothed, visiblity, visiblityVelocity, visiblitySmoothTime,
                                         Math::Infinity, Time::Delta());
    visiblitySmoothed = Math::MoveTowards(visiblitySmoothed, visiblity, visiblityLinerSpeed * Time::Delta());
    animator->SetFloat("Visiblity", visiblitySmoothed);
}

// A sprite in the point's cell of any one tilemap is enough, and the cell counts as a whole,
// whatever the sprite's shape.
bool TilemapLensFlare::IsCovered(Vector2 point) const {
    return std::ranges::any_of(occluderTilemaps, [&](const Ref<Tilemap>& tilemap) {
        return static_cast<bool>(tilemap->SpriteAt(tilemap->WorldToCell(point)));
    });
}

}  // namespace kelbot
