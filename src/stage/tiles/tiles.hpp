#pragma once

#include "engine/render/rule_tile.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class StageClimate;

/// A rule tile that also joins every other one with which it shares a merge tag.
class TaggedRuleTile : public RuleTile {
public:
    static void Describe(Type<TaggedRuleTile>& type);

    std::vector<int> GetLayerTags() const { return layerTags; }
    bool HasLayerTag(int tag) const { return std::ranges::count(layerTags, tag) > 0; }
    bool HasMargeTag(int tag) const { return std::ranges::count(margeTags, tag) > 0; }
    bool MatchTile(const TileBase* tile) const override;

    /// For the filters of brushes.
    std::vector<int> layerTags;
    std::vector<int> margeTags{0};
};

struct ClimateTileInfo {
    static void Describe(Type<ClimateTileInfo>& type);

    int id = 0;
    Asset<TaggedRuleTile> tile;
};

/// Stands for another tile in each climate. In a climate it has no tile for, its cells are empty.
class ClimateTile : public TaggedRuleTile {
public:
    static void Describe(Type<ClimateTile>& type);

    /// Adds one to the tilemap's root when there is none above the tilemap.
    static StageClimate& GetOrAddGridClimate(Tilemap& tilemap);
    /// Null when there is none.
    const ClimateTileInfo* GetInfo(int climateID) const;

    bool StartUp(Vector2Int cell, Tilemap& tilemap, SceneObject* placed) override;
    void GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data) override;
    bool GetTileAnimationData(Vector2Int cell, Tilemap& tilemap, TileAnimationData& data) override;
    void RefreshTile(Vector2Int cell, Tilemap& tilemap) override;

    std::vector<ClimateTileInfo> climates;

private:
    TaggedRuleTile* Inner(Tilemap& tilemap) const;
};

/// A plain tile drawn through a fixed matrix.
class TransformTile : public TileBase {
public:
    static void Describe(Type<TransformTile>& type);

    void GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data) override;

    Asset<Sprite> sprite;
    Color color = Color::White;
    Matrix4x4 transform;
    TileColliderType colliderType = TileColliderType::Sprite;

    // Notes of what `transform` was made from; they are not applied.
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::One;
};

}  // namespace kelbot
