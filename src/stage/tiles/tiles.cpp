/*
 * Lets rule tiles join by shared tags, and lets one tile stand for others by climate. A climate
 * tile looks up the current id and its inner tile anew in each call, then forwards the call with
 * the same cell and tilemap. Since it caches nothing, refreshing the tilemap after a change of
 * climate is enough to pick up the new look.
 */
#include "stage/tiles/tiles.hpp"

#include "engine/render/tilemap.hpp"
#include "stage/tiles/stage_climate.hpp"

namespace kelbot {

ENGINE_TYPE(TaggedRuleTile, RuleTile) { type.FIELD(layerTags).FIELD(margeTags); }

bool TaggedRuleTile::MatchTile(const TileBase* tile) const {
    // A tile matches itself even without merge tags. Null or an untagged kind of tile fails the
    // cast below; tags {0, 2} and {2, 5} meet at 2.
    if (tile == this) return true;
    const auto* tagged = dynamic_cast<const TaggedRuleTile*>(tile);
    return tagged && std::ranges::any_of(margeTags, [&](int tag) { return tagged->HasMargeTag(tag); });
}

ENGINE_TYPE(ClimateTileInfo) { type.FIELD(id).FIELD(tile); }
ENGINE_TYPE(ClimateTile, TaggedRuleTile) { type.FIELD(climates); }

StageClimate& ClimateTile::GetOrAddGridClimate(Tilemap& tilemap) {
    auto* climate = tilemap.GetComponentInParent<StageClimate>();
    // Even a query for tile data can come here and so add a component to the scene. The new one
    // starts with the default climate id, 1.
    return climate ? *climate : tilemap.GetObject().Root().AddComponent<StageClimate>();
}

const ClimateTileInfo* ClimateTile::GetInfo(int climateID) const {
    const auto found = std::ranges::find(climates, climateID, &ClimateTileInfo::id);
    return found == climates.end() ? nullptr : &*found;
}

TaggedRuleTile* ClimateTile::Inner(Tilemap& tilemap) const {
    const ClimateTileInfo* info = GetInfo(GetOrAddGridClimate(tilemap).ClimateID());
    // Null both when the climate has no entry and when its entry has no tile, so callers test just
    // once.
    return info ? info->tile.Get() : nullptr;
}

bool ClimateTile::StartUp(Vector2Int cell, Tilemap& tilemap, SceneObject* placed) {
    TaggedRuleTile* inner = Inner(tilemap);
    return inner && inner->StartUp(cell, tilemap, placed);
}

void ClimateTile::GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data) {
    if (TaggedRuleTile* inner = Inner(tilemap)) inner->GetTileData(cell, tilemap, data);
}

bool ClimateTile::GetTileAnimationData(Vector2Int cell, Tilemap& tilemap, TileAnimationData& data) {
    TaggedRuleTile* inner = Inner(tilemap);
    return inner && inner->GetTileAnimationData(cell, tilemap, data);
}

void ClimateTile::RefreshTile(Vector2Int cell, Tilemap& tilemap) {
    if (TaggedRuleTile* inner = Inner(tilemap)) inner->RefreshTile(cell, tilemap);
}

ENGINE_TYPE(TransformTile, TileBase) {
    type.FIELD(sprite).FIELD(color).FIELD(transform).FIELD(colliderType).FIELD(position).FIELD(rotation).FIELD(scale);
}

void TransformTile::GetTileData(Vector2Int, Tilemap&, TileData& data) {
    data = {sprite, color, transform, nullptr, TileFlags::LockAll, colliderType};
}

}  // namespace kelbot
