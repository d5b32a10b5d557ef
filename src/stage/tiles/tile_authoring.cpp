/*
 * Decides what a brush may paint and lists what a palette's tilemap holds. A tile passes if the
 * target type takes tiles and its layer tags suit the white or black list. ScanTilemap walks the
 * stored bounds, which OnValidate refreshes, so they must be current before a scan.
 */
#include "stage/tiles/tile_authoring.hpp"

#include "stage/tiles/tiles.hpp"
#include "util/layers/layers.hpp"

namespace kelbot {

ENGINE_ENUM(BrushTargetTilemap::TargetType, Tilemap, Prefabs, Any);
ENGINE_ENUM(BrushTargetTilemap::Condition, Whitelist, Blacklist);

ENGINE_TYPE(BrushTargetTilemap, Component) {
    type.FIELD(tilemap).FIELD(targetType).FIELD(condition).FIELD(layerTags).FIELD(acceptSimpleTilemap);
}

void BrushTargetTilemap::OnValidate() {
    if (!tilemap) tilemap = GetComponent<Tilemap>();
}

bool BrushTargetTilemap::CanDraw(const SceneObject*) const {
    // A template has no layer tags.
    return GetObject().Layer() == LayerValues::RespawnPoints || (IsObjectTarget() && Admits(nullptr));
}

bool BrushTargetTilemap::Admits(const TileBase* tile) const {
    if (acceptSimpleTilemap) return true;
    const auto* tagged = dynamic_cast<const TaggedRuleTile*>(tile);
    const bool listed = tagged && std::ranges::any_of(layerTags, [&](int tag) { return tagged->HasLayerTag(tag); });
    // An untagged tile counts as unlisted, so it fails a whitelist and passes a blacklist. With
    // Blacklist and a shared tag, `listed` is true and the right side false, so the tile is
    // refused.
    return listed == (condition == Condition::Whitelist);
}

ENGINE_TYPE(TilePaletteHelper, Component) { type.FIELD(tilemap).FIELD(usedTileAssets).FIELD(cellBounds); }

void TilePaletteHelper::OnValidate() {
    if (!tilemap) tilemap = GetComponentInChildren<Tilemap>();
    if (!tilemap) return;
    RefleshUsedTilesList();
    cellBounds = tilemap->GetCellBounds();
}

void TilePaletteHelper::ScanTilemap() {
    placement.clear();
    const int count = cellBounds.size.x * cellBounds.size.y;
    for (int i = 0; i < count; ++i) {
        // Goes row by row from the minimum corner: with a width of 4, step 6 has the offset (2,
        // 1). A width of 0 makes the count 0, so the division is not reached.
        const Vector2Int cell = cellBounds.min + Vector2Int{i % cellBounds.size.x, i / cellBounds.size.x};
        if (const Asset<TileBase>& tile = tilemap->TileAt(cell)) placement.push_back({cell, tile});
        progress = static_cast<float>(i + 1) / static_cast<float>(count);
    }
    progress = 1;
}

ENGINE_SUBTYPE(TilemapAlignment);

}  // namespace kelbot
