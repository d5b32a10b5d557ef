/*
 * Turns the colliding cells of a tilemap into outlines and merges them into one form. Grid cells
 * give rectangles, and sprite cells give a hull traced from the sprite's pixels. FollowMap
 * compares the map's revision with the last one seen and reports a change of form when they
 * differ.
 */
#include "engine/physics/tilemap_collider_2d.hpp"

#include <map>

#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/simulation.hpp"
#include "engine/render/tilemap.hpp"

namespace engine {
namespace {

using physics::Outline;
using physics::ToSolver;

// The order of the corners matters: BuildForm lengthens a run by moving corners 1 and 2, the right
// side.
Outline OutlineOf(const Rect& area) {
    return {
        {area.XMin(), area.YMin()}, {area.XMax(), area.YMin()}, {area.XMax(), area.YMax()}, {area.XMin(), area.YMax()}};
}

/// The convex outline of a sprite's opaque pixels round its pivot. Its corners are put on a coarse lattice, so that
/// the slopes of neighbouring tiles meet however their edges are painted.
Outline OutlineOf(const Sprite& sprite) {
    constexpr int kHalfOpaque = 128;
    constexpr float kLattice = 8;
    const Bitmap bitmap = sprite.GetTexture()->Pixels();
    const Rect& region = sprite.Region();
    const auto clamped = [](float value, int limit) { return Math::Clamp(Math::RoundToInt(value), 0, limit); };

    std::vector<b2Vec2> opaque;  // in lattice steps
    for (int y = clamped(region.YMin(), bitmap.height); y < clamped(region.YMax(), bitmap.height); ++y) {
        for (int x = clamped(region.XMin(), bitmap.width); x < clamped(region.XMax(), bitmap.width); ++x) {
            if (bitmap.At(x, y).a < kHalfOpaque) continue;
            // Pixel centres are scaled to 0 to 8 across the region: in one 16 pixels wide, the
            // first lies at 0.25 and the last at 7.75. Rounding takes these to 0 and 8, the
            // sprite's very edges.
            opaque.push_back(ToSolver((Vector2(x + 0.5f, y + 0.5f) - region.Min()) / region.Size() * kLattice));
        }
    }
    Outline outline = physics::Hull(std::move(opaque), 0.4f);
    for (b2Vec2& corner : outline) {
        const Vector2 snapped(Math::Round(corner.x), Math::Round(corner.y));
        corner = ToSolver(sprite.Area().Min() + snapped / kLattice * sprite.Size());
    }
    // Snapping can make corners coincide or fall into line, so the hull is taken again.
    return physics::Hull(std::move(outline), 0);
}

}  // namespace

ENGINE_SUBTYPE(TilemapCollider2D);

void TilemapCollider2D::OnEnable() {
    // Set before the base class is enabled, because BuildForm adds nothing without a tilemap.
    tilemap = &RequireComponent<Tilemap>();
    revision = tilemap->Revision();
    physics::Simulation::Get().tilemaps.push_back(this);
    Collider2D::OnEnable();
}

void TilemapCollider2D::OnDisable() {
    std::erase(physics::Simulation::Get().tilemaps, this);
    Collider2D::OnDisable();
}

void TilemapCollider2D::FollowMap() {
    // However many edits were made since the last call, they cause one report.
    if (tilemap && std::exchange(revision, tilemap->Revision()) != tilemap->Revision()) FormChanged();
}

void TilemapCollider2D::BuildForm(physics::Form& form) const {
    if (!tilemap) return;
    physics::Outlines outlines;
    std::map<const Sprite*, physics::Outlines> traced;
    // Full cells side by side go in as one rectangle, which leaves the merging far less to do.
    std::optional<Vector2Int> runGoesOnAt;
    size_t run = 0;
    for (const auto& [position, cell] : tilemap->Cells()) {
        const Rect area = tilemap->CellArea(position);
        if (cell.data.colliderType == TileColliderType::Grid) {
            if (runGoesOnAt == position) {
                // Cells at x = 0, 1 and 2 of a row become one rectangle. `run` is an index, as
                // growing `outlines` may move its elements.
                outlines[run][1].x = outlines[run][2].x = area.XMax();
            } else {
                run = outlines.size();
                outlines.push_back(OutlineOf(area));
            }
            runGoesOnAt = position + Vector2Int{1, 0};
        } else if (cell.data.colliderType == TileColliderType::Sprite && cell.data.sprite) {
            physics::Outlines& outline = traced[cell.data.sprite.Get()];
            // Each sprite is traced once per build; its other cells reuse the outline under their
            // own transforms.
            if (outline.empty()) outline.push_back(OutlineOf(*cell.data.sprite));
            AppendMapped(outline, physics::Flattened(cell.data.transform, -area.Center()), outlines);
        }
    }
    form.Fill(physics::Merged(outlines));
}

}  // namespace engine
