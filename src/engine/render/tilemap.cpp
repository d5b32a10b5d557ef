/*
 * Stores the tiles of a map by cell and works out lazily what each cell shows. Changes only mark
 * cells stale and queue them; asking for the cells empties the queue by calling each tile, which
 * may change the map again. On loading, rows of characters are looked up in the legend and become
 * tiles or objects. The revision number rises with changes, and `allStale` holds back the tiles'
 * own refreshing until the cells are first asked for.
 */
#include "engine/render/tilemap.hpp"

#include <algorithm>

#include "engine/assets/resources.hpp"

namespace engine {
namespace {

// Matters only for symbols that the legend lacks; a legend may give a dot or a blank a meaning.
bool IsBlank(char32_t symbol) { return symbol == '.' || symbol == ' '; }

}  // namespace

ENGINE_TYPE(Grid, Component) { type.FIELD(cellSize); }
ENGINE_TYPE(CellBounds) { type.FIELD(min).FIELD(size); }
ENGINE_TYPE(PlacedTile) { type.FIELD(cell).FIELD(tile); }

ENGINE_TYPE(Tilemap, Component) {
    type.FIELD(rows).FIELD(legend).FIELD(origin).FIELD(objectParent);
    type.Property("tiles", &Tilemap::Tiles, &Tilemap::SetTiles);
}

Vector2 Tilemap::CellSize() const {
    const Grid* grid = GetComponentInParent<Grid>();
    return grid ? grid->cellSize : Vector2::One;
}

Vector2Int Tilemap::WorldToCell(Vector3 point) const {
    return LocalToCell(GetTransform().InverseTransformPoint(point));
}

Vector2Int Tilemap::LocalToCell(Vector2 point) const {
    const Vector2 inCells = point / CellSize();
    // Rounds down, not towards zero: with cells 2 wide, x = -1 is in cell -1, not in cell 0.
    return {Math::FloorToInt(inCells.x), Math::FloorToInt(inCells.y)};
}

Rect Tilemap::CellArea(Vector2Int cell) const {
    const Vector2 size = CellSize();
    return {Vector2(cell.x, cell.y) * size, size};
}

Vector3 Tilemap::CellCenterInWorld(Vector2Int cell) const {
    return GetTransform().TransformPoint(CellArea(cell).Center());
}

const Asset<TileBase>& Tilemap::TileAt(Vector2Int cell) const {
    static const Asset<TileBase> none;
    const auto found = cells.find(cell);
    return found != cells.end() ? found->second.tile : none;
}

void Tilemap::SetTile(Vector2Int cell, Asset<TileBase> tile) {
    // A copy, because the reference from `TileAt` would point into the cell that is taken out
    // below.
    const Asset<TileBase> previous = TileAt(cell);
    if (previous == tile) return;
    if (previous) Destroy(cells.extract(cell).mapped().object.Get());
    if (tile) {
        cells[cell].tile = tile;
        staleCells.push_back(cell);
    }
    ++revision;
    // While a map is being loaded all its cells are stale anyway, and its tiles must not yet look round the scene.
    if (allStale) return;
    // Both tiles are asked, after the change, since the old and the new one may affect different
    // neighbours.
    if (previous) previous->RefreshTile(cell, *this);
    if (tile) tile->RefreshTile(cell, *this);
}

std::vector<PlacedTile> Tilemap::Tiles() const {
    std::vector<PlacedTile> tiles;
    for (const auto& [position, cell] : cells) tiles.push_back({position, cell.tile});
    return tiles;
}

void Tilemap::SetTiles(const std::vector<PlacedTile>& tiles) {
    // Sets `allStale` first, so that the calls to `SetTile` below return before any tile looks at
    // a half-replaced map.
    RefreshAllTiles();
    while (!cells.empty()) SetTile(cells.begin()->first, nullptr);
    for (const PlacedTile& placed : tiles) SetTile(placed.cell, placed.tile);
}

std::vector<Asset<TileBase>> Tilemap::UsedTiles() const {
    std::vector<Asset<TileBase>> used;
    for (const auto& [position, cell] : cells) {
        if (std::ranges::find(used, cell.tile) == used.end()) used.push_back(cell.tile);
    }
    return used;
}

CellBounds Tilemap::GetCellBounds() const {
    if (cells.empty()) return {};
    // Only x is searched for in the loop; y comes from the first and last cells, which relies on
    // the map being ordered by y first.
    Vector2Int min = cells.begin()->first, max = cells.rbegin()->first;
    for (const auto& [position, cell] : cells) {
        min.x = std::min(min.x, position.x);
        max.x = std::max(max.x, position.x);
    }
    // Both end cells count, so x from 2 to 5 gives a width of 4.
    return {min, max - min + Vector2Int{1, 1}};
}

const Tilemap::CellMap& Tilemap::Cells() {
    // A tile may refresh cells, or ask for them, while it is being asked.
    while (!staleCells.empty()) {
        allStale = false;
        const Vector2Int position = staleCells.back();
        // Taken off before it is resolved, because the tile may queue more cells or come back into
        // this loop.
        staleCells.pop_back();
        // One tile's failure does not stop the others. Its cell is no longer marked stale, so it
        // is not asked again until something refreshes it.
        Guarded(this, [&] { Resolve(position); });
    }
    return cells;
}

Asset<Sprite> Tilemap::SpriteAt(Vector2Int cell) {
    const auto found = Cells().find(cell);
    return found != cells.end() ? found->second.data.sprite : nullptr;
}

void Tilemap::RefreshTile(Vector2Int cell) {
    const auto found = cells.find(cell);
    // A cell already marked is in the queue, so it is not queued twice.
    if (found == cells.end() || std::exchange(found->second.stale, true)) return;
    staleCells.push_back(cell);
    ++revision;
}

void Tilemap::RefreshAllTiles() {
    for (const auto& [position, cell] : cells) RefreshTile(position);
    allStale = true;
}

void Tilemap::Resolve(Vector2Int position) {
    auto found = cells.find(position);
    // The cell may have been emptied, or resolved through another queue entry, since it was
    // queued.
    if (found == cells.end() || !std::exchange(found->second.stale, false)) return;
    // Works on a copy, as the tile's methods may add or remove cells and leave `found` dangling.
    Cell cell = found->second;
    const Ref<SceneObject> shownTemplate = cell.data.object;
    cell.data = {};
    cell.animation = {};
    cell.tile->GetTileData(position, *this, cell.data);
    // Drops what a tile may have filled in before it answered no.
    if (!cell.tile->GetTileAnimationData(position, *this, cell.animation)) cell.animation = {};
    // The placed object is kept while its template stays the same, so a mere refresh does not
    // reset it.
    if (cell.data.object != shownTemplate) {
        Destroy(cell.object.Get());
        cell.object = cell.data.object ? &Instantiate(*cell.data.object, CellCenterInWorld(position),
                                                      cell.data.transform.Rotation(), &GetObject())
                                       : nullptr;
    }
    cell.tile->StartUp(position, *this, cell.object);

    // The tile may have changed the map meanwhile.
    found = cells.find(position);
    if (found == cells.end() || found->second.tile != cell.tile) return;
    // If the cell was refreshed meanwhile, it is queued again, and losing the mark would make that
    // entry be skipped.
    cell.stale = found->second.stale;
    found->second = std::move(cell);
}

void Tilemap::OnValidate() {
    // The rows are laid out once; a later call would place their objects again.
    if (std::exchange(laidOut, true)) return;
    const int height = static_cast<int>(rows.lines.size());
    for (int row = 0; row < height; ++row) {
        const std::u32string& line = rows.lines[row];
        for (int column = 0; column < std::ssize(line); ++column) {
            const auto meaning = legend.symbols.find(line[column]);
            if (meaning == legend.symbols.end()) {
                if (IsBlank(line[column])) continue;
                rows.source.Fail(Format("'{0}' in row {1}, column {2} is not in the legend",
                                        EncodeUtf8(line.substr(column, 1)), row + 1, column + 1));
            }
            // Rows are written top first but y goes up: of three rows at origin (0, 0), the first
            // lands at y = 2 and the last at y = 0.
            for (const LegendEntry& entry : meaning->second)
                Place(entry, origin + Vector2Int{column, height - 1 - row});
        }
    }
}

void Tilemap::Place(const LegendEntry& entry, Vector2Int cell) {
    // Another tilemap gets the tile at the same cell coordinates, whatever its own origin.
    if (entry.tile) return (entry.tilemap ? *entry.tilemap : *this).SetTile(cell, entry.tile);

    // Objects go beside the tilemap under its parent unless told otherwise, and under the tilemap
    // itself when it has no parent.
    SceneObject* parent = objectParent ? objectParent.Get() : GetObject().Parent();
    if (!parent) parent = &GetObject();
    const Node* offset = entry.object.Find("position");
    // The centre is brought into the parent's space before the written position is added, so that
    // offset follows the parent's rotation and scale.
    const Vector3 position = parent->GetTransform().InverseTransformPoint(CellCenterInWorld(cell)) +
                             (offset ? ReadValue<Vector3>(*offset) : Vector3());
    // A copy, since the same entry serves each cell with its symbol and must keep its own offset.
    Node description = entry.object;
    description.Set("position", WriteValue(position).PlaceAt(entry.object));
    BuildObject(description, parent);
}

}  // namespace engine
