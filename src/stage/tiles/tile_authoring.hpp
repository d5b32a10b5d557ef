#pragma once

#include "engine/render/tilemap.hpp"
#include "util/prelude.hpp"

// Aids for whoever paints a stage. None of them changes play.

namespace kelbot {

/// Says what a brush may put on the tilemap beside it.
class BrushTargetTilemap : public Component {
public:
    enum class TargetType { Tilemap, Prefabs, Any };
    enum class Condition { Whitelist, Blacklist };

    static void Describe(Type<BrushTargetTilemap>& type);

    bool IsTilemapTarget() const { return targetType == TargetType::Tilemap || targetType == TargetType::Any; }
    bool IsObjectTarget() const { return targetType == TargetType::Prefabs || targetType == TargetType::Any; }
    bool CanDraw(const TileBase* tile) const { return IsTilemapTarget() && Admits(tile); }
    bool CanDraw(const SceneObject* prefab) const;

    Ref<Tilemap> tilemap;
    TargetType targetType = TargetType::Any;
    Condition condition = Condition::Blacklist;
    std::vector<int> layerTags;
    /// Admits everything, whatever its tags.
    bool acceptSimpleTilemap = true;

private:
    void OnValidate() override;
    bool Admits(const TileBase* tile) const;
};

struct TilemapPlacement {
    Vector2Int position;
    Asset<TileBase> tileAsset;
};

/// Lists what a palette's tilemap holds.
class TilePaletteHelper : public Component {
public:
    static void Describe(Type<TilePaletteHelper>& type);

    void ScanTilemap();
    void RefleshUsedTilesList() { usedTileAssets = tilemap->UsedTiles(); }

    Ref<Tilemap> tilemap;
    std::vector<Asset<TileBase>> usedTileAssets;
    CellBounds cellBounds;
    std::vector<TilemapPlacement> placement;
    float progress = 0;

private:
    void OnValidate() override;
};

/// Only a mark.
class TilemapAlignment : public Component {};

}  // namespace kelbot
