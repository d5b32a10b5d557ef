/*
 * Picks a tile's sprite, collider and turn from the cells around it. A look-up notes which cells
 * of the 3 x 3 block count as the tile, then tries the rules in order, each in the orientations it
 * allows, and the first fit wins. The tile's data and its animation each make this look-up anew,
 * so both arrive at the same rule as long as the map and the rules stay the same. Because a result
 * hangs on the neighbours, a refresh of one cell spreads to the whole block.
 */
#include "engine/render/rule_tile.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/affine.hpp"
#include "engine/render/tilemap.hpp"

namespace engine {
namespace {

/// Where a rule's x and y axes point on the map.
struct Orientation {
    Vector2Int right{1, 0};
    Vector2Int up{0, 1};
};

/// Whether each cell of a 3 x 3 block counts as the tile, as [y + 1][x + 1].
using Neighbours = std::array<std::array<bool, 3>, 3>;

// The spans view static arrays, so they outlive the call. Upright comes first in each, so a rule
// that fits unturned is not turned.
std::span<const Orientation> OrientationsOf(RuleTransform transform) {
    static constexpr Orientation upright, flippedX{{-1, 0}, {0, 1}}, flippedY{{1, 0}, {0, -1}}, half{{-1, 0}, {0, -1}};
    static constexpr Orientation turns[] = {upright, {{0, 1}, {-1, 0}}, half, {{0, -1}, {1, 0}}};
    static constexpr Orientation mirrors[] = {upright, flippedX, flippedY, half};
    static constexpr Orientation mirrorsInY[] = {upright, flippedY};
    switch (transform) {
        case RuleTransform::Rotated: return turns;
        case RuleTransform::MirrorX: return {mirrors, 2};
        case RuleTransform::MirrorY: return mirrorsInY;
        case RuleTransform::MirrorXY: return mirrors;
        case RuleTransform::Fixed: break;
    }
    return {turns, 1};
}

bool Fits(const TilePattern& pattern, const Neighbours& neighbours, const Orientation& orientation) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            // The text holds the top row first, and the space after each row makes the stride 4: x
            // = 1, y = 0 reads index 6, the end of the middle row. The centre is never tested,
            // whatever its sign.
            const char wanted = pattern.text[(1 - y) * 4 + x + 1];
            if (wanted == '?' || (x == 0 && y == 0)) continue;
            // Turns the pattern's offset into one on the map. With right = (0, 1) and up = (-1,
            // 0), the pattern's right neighbour (1, 0) is looked for at (0, 1), above the cell.
            const int mapX = orientation.right.x * x + orientation.up.x * y;
            const int mapY = orientation.right.y * x + orientation.up.y * y;
            if (neighbours[mapY + 1][mapX + 1] != (wanted == '#')) return false;
        }
    }
    return true;
}

/// Scatters cells evenly without drawing on the game's random numbers.
std::uint32_t Scatter(Vector2Int cell) {
    // The products are unsigned and wrap, so negative cells work too. The same cell gives the same
    // bits each time, and a refresh does not change its sprite.
    std::uint32_t bits = cell.x * 0x9e3779b1u ^ cell.y * 0x85ebca77u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    return bits ^ bits >> 13;
}

}  // namespace

void Codec<TilePattern>::Read(TilePattern& value, const Node& node, LoadContext&) {
    const auto isRow = [](const std::string& row) {
        return row.size() == 3 && row.find_first_not_of("#.?") == row.npos;
    };
    const std::vector<std::string> rows = Split(node.Text(), ' ');
    if (rows.size() != 3 || !std::ranges::all_of(rows, isRow)) {
        node.Fail("expected three rows of three of '#', '.' and '?', like \"?.? ### ?#?\"");
    }
    value.text = node.Text();
}

Node Codec<TilePattern>::Write(const TilePattern& value) { return Node::String(value.text); }

ENGINE_ENUM(RuleTransform, Fixed, Rotated, MirrorX, MirrorY, MirrorXY);
ENGINE_ENUM(RuleOutput, Random, Animation);
ENGINE_TYPE(TilingRule) {
    type.FIELD(pattern).FIELD(sprites).FIELD(transform).FIELD(output).FIELD(animationSpeed).FIELD(colliderType);
}
ENGINE_TYPE(RuleTile, Tile) { type.FIELD(rules); }

// A null rule means that none fits.
struct RuleTile::Match {
    const TilingRule* rule = nullptr;
    Orientation orientation;
};

void RuleTile::GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data) {
    Tile::GetTileData(cell, tilemap, data);
    // Set before the search, so it holds even where no rule fits and the rest of the base tile's
    // data stays.
    data.flags = TileFlags::LockTransform;
    const auto [rule, orientation] = FindRule(cell, tilemap);
    if (!rule) return;
    // An animated rule shows its first sprite here, as anything modulo 1 is 0. With no sprites a
    // random rule has 0 choices, so the next line must test for that before it divides.
    const std::size_t choices = rule->output == RuleOutput::Random ? rule->sprites.size() : 1;
    data.sprite = rule->sprites.empty() ? nullptr : rule->sprites[Scatter(cell) % choices];
    data.colliderType = rule->colliderType.value_or(colliderType);
    // The sprite turns with the pattern that fitted, so one drawn for a left edge also serves the
    // other edges of a `Rotated` rule.
    data.transform =
        Affine{Vector2(orientation.right.x, orientation.right.y), Vector2(orientation.up.x, orientation.up.y)}
            .ToMatrix();
}

bool RuleTile::GetTileAnimationData(Vector2Int cell, Tilemap& tilemap, TileAnimationData& data) {
    const auto isAnimated = [](const TilingRule& rule) { return rule.output == RuleOutput::Animation; };
    // Spares tiles without any animated rule the search through the neighbours.
    if (std::ranges::none_of(rules, isAnimated)) return false;
    const TilingRule* rule = FindRule(cell, tilemap).rule;
    if (!rule || !isAnimated(*rule)) return false;
    data.sprites = rule->sprites;
    data.speed = rule->animationSpeed;
    return true;
}

void RuleTile::RefreshTile(Vector2Int cell, Tilemap& tilemap) {
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) tilemap.RefreshTile({cell.x + x, cell.y + y});
    }
}

RuleTile::Match RuleTile::FindRule(Vector2Int cell, const Tilemap& tilemap) const {
    Neighbours neighbours{};
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            neighbours[y + 1][x + 1] = MatchTile(tilemap.TileAt({cell.x + x, cell.y + y}).Get());
    }
    // The order of the rules is their priority: one of nothing but '?' fits everywhere, so those
    // after it are never reached. The result points into `rules` and holds only until that list
    // changes.
    for (const TilingRule& rule : rules) {
        for (const Orientation& orientation : OrientationsOf(rule.transform)) {
            if (Fits(rule.pattern, neighbours, orientation)) return {&rule, orientation};
        }
    }
    return {};
}

}  // namespace engine
