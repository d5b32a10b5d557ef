#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/tile.hpp"

namespace engine {

/// The other ways round in which a rule is tried; its sprite is turned or mirrored to suit.
enum class RuleTransform { Fixed, Rotated, MirrorX, MirrorY, MirrorXY };

enum class RuleOutput {
    Random,     ///< One of the sprites, always the same for a cell.
    Animation,  ///< All of them in turn.
};

/// Three rows of three cells, top first, parted by blanks: `#` is this tile, `.` is not, `?` is either.
struct TilePattern {
    std::string text = "??? ?#? ???";
};

ENGINE_CODEC(TilePattern);

struct TilingRule {
    static void Describe(Type<TilingRule>& type);

    TilePattern pattern;
    std::vector<Asset<Sprite>> sprites;
    RuleTransform transform = RuleTransform::Fixed;
    RuleOutput output = RuleOutput::Random;
    float animationSpeed = 8;  ///< Sprites a second.
    std::optional<TileColliderType> colliderType;
};

/// A tile that picks its sprite from its eight neighbours: by the first rule that fits, else its default sprite.
class RuleTile : public Tile {
public:
    static void Describe(Type<RuleTile>& type);

    /// Whether a neighbour (null for an empty cell) counts as this tile.
    virtual bool MatchTile(const TileBase* tile) const { return tile == this; }

    void GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data) override;
    bool GetTileAnimationData(Vector2Int cell, Tilemap& tilemap, TileAnimationData& data) override;
    void RefreshTile(Vector2Int cell, Tilemap& tilemap) override;

    std::vector<TilingRule> rules;

private:
    struct Match;

    Match FindRule(Vector2Int cell, const Tilemap& tilemap) const;
};

}  // namespace engine
