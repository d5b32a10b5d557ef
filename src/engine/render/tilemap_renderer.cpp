/*
 * Draws the cells of a tilemap that may show in the view. `Draw` widens the view by `Reach`, since
 * a sprite can stick out of its cell, walks the sorted cell map over that box and hands each cell
 * to `DrawCell`, which adds a plain sprite or two transformed triangles.
 */
#include "engine/render/tilemap_renderer.hpp"

#include <algorithm>

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

const Sprite* SpriteShown(const Tilemap::Cell& cell) {
    const TileAnimationData& animation = cell.animation;
    if (animation.sprites.empty()) return cell.data.sprite.Get();
    // At 2.5 seconds, with start time 0 and speed 4, the frame is 10, and among three sprites that
    // is index 1.
    const int frame = Math::FloorToInt((Time::Now() + animation.startTime) * animation.speed);
    return animation.sprites[static_cast<unsigned>(frame) % animation.sprites.size()].Get();
}

}  // namespace

ENGINE_TYPE(TilemapRenderer, Renderer) { type.FIELD(color); }

void TilemapRenderer::Draw(DrawList& list, const Camera&) {
    Tilemap* tilemap = GetComponent<Tilemap>();
    if (!tilemap) return;
    const Tilemap::CellMap& cells = tilemap->Cells();
    const Vector2 cellSize = tilemap->CellSize();
    const Vector2 margin = Vector2::One * Reach(*tilemap);
    const Vector2Int first = tilemap->LocalToCell(list.View().Min() - margin);
    const Vector2Int last = tilemap->LocalToCell(list.View().Max() + margin);

    for (auto at = cells.lower_bound(first); at != cells.end() && at->first.y <= last.y;) {
        const auto [x, y] = at->first;
        if (x < first.x || x > last.x) {
            // Skips by search: with columns 2 to 5 in view, a cell at (7, 3) is followed by the
            // first one from (2, 4) on, and one at (0, 3) by the first from (2, 3) on.
            at = cells.lower_bound({first.x, x < first.x ? y : y + 1});
        } else {
            DrawCell(list, Vector2(x + 0.5f, y + 0.5f) * cellSize, at->second);
            ++at;
        }
    }
}

void TilemapRenderer::DrawCell(DrawList& list, Vector2 centre, const Tilemap::Cell& cell) const {
    const Sprite* sprite = SpriteShown(cell);
    if (!sprite) return;
    const Rect area = sprite->Area(), uv = sprite->Uv();
    const Color tint = cell.data.color * color;
    if (cell.data.transform == Matrix4x4::Identity) return sprite->Draw(list, {centre + area.Min(), area.Size()}, tint);

    // Neighbours must get exactly the same corners or a crack may show, so the list's transform stays that of the map.
    const Affine inMap = Affine::Translation(centre) * Affine::Of(cell.data.transform);
    const auto corner = [&](Vector2 at) {
        return Vertex{inMap(area.Min() + at * area.Size()), uv.Min() + at * uv.Size(), tint};
    };
    static constexpr std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    list.AddTriangles(sprite->GetTexture().Get(), corners, triangles);
}

float TilemapRenderer::Reach(Tilemap& tilemap) {
    // The tilemap's revision starts at 0 and `reachRevision` at -1, so the first call measures;
    // later calls walk the cells again only when the revision differs.
    if (std::exchange(reachRevision, tilemap.Revision()) == tilemap.Revision()) return reach;
    reach = 0;
    for (const auto& [position, cell] : tilemap.Cells()) {
        if (!cell.data.sprite) continue;
        const Rect box = Affine::Of(cell.data.transform).Bounds(cell.data.sprite->Area());
        reach = std::max({reach, -box.x, -box.y, box.XMax(), box.YMax()});
    }
    return reach;
}

}  // namespace engine
