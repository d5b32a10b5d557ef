#pragma once

#include <map>
#include <vector>

#include "engine/render/tile.hpp"
#include "engine/render/tile_legend.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Sets the size of the cells of the tilemaps on and below its object. Without one a cell is one unit.
class Grid : public Component {
public:
    static void Describe(Type<Grid>& type);

    Vector2 cellSize = Vector2::One;
};

/// A box of cells from `min` up to but excluding `min + size`.
struct CellBounds {
    static void Describe(Type<CellBounds>& type);

    Vector2Int min;
    Vector2Int size;

    bool operator==(const CellBounds&) const = default;
};

/// A tile in a cell.
struct PlacedTile {
    static void Describe(Type<PlacedTile>& type);

    Vector2Int cell;
    Asset<TileBase> tile;
};

/// Tiles on a grid. Cell (0, 0) has its bottom left corner at the object's position.
///
/// Refreshing only marks cells; their tiles are asked when the data is next wanted, and at the latest in `OnStart`.
class Tilemap : public Component {
public:
    static void Describe(Type<Tilemap>& type);

    struct Cell {
        Asset<TileBase> tile;
        TileData data;
        TileAnimationData animation;  ///< Without sprites when the cell is still.
        Ref<SceneObject> object;      ///< The copy of `data.object` that stands in it.
        bool stale = true;
    };
    /// Row by row from the bottom, each from the left.
    struct CellOrder {
        bool operator()(Vector2Int a, Vector2Int b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };
    using CellMap = std::map<Vector2Int, Cell, CellOrder>;

    Vector2 CellSize() const;
    Vector2Int WorldToCell(Vector3 point) const;
    Vector2Int LocalToCell(Vector2 point) const;
    /// In the object's space.
    Rect CellArea(Vector2Int cell) const;
    Vector3 CellCenterInWorld(Vector2Int cell) const;

    /// Null for an empty cell.
    const Asset<TileBase>& TileAt(Vector2Int cell) const;
    /// Null empties the cell.
    void SetTile(Vector2Int cell, Asset<TileBase> tile);
    std::vector<PlacedTile> Tiles() const;
    void SetTiles(const std::vector<PlacedTile>& tiles);
    /// Each tile once, in the order of the cells.
    std::vector<Asset<TileBase>> UsedTiles() const;
    /// The smallest box that holds every tile.
    CellBounds GetCellBounds() const;

    /// Every cell that holds a tile, with its data up to date.
    const CellMap& Cells();
    Asset<Sprite> SpriteAt(Vector2Int cell);

    void RefreshTile(Vector2Int cell);
    void RefreshAllTiles();
    /// Rises whenever a cell may have changed, for whoever keeps something made from the cells.
    int Revision() const { return revision; }

    /// The authored map, which is laid out on loading. `origin` is the cell of its bottom left character.
    TileRows rows;
    TileLegend legend;
    Vector2Int origin;
    /// Where the legend's objects go; by default beside this object, or under it when it is a root.
    Ref<SceneObject> objectParent;

private:
    void OnValidate() override;
    void OnStart() override { Cells(); }

    void Place(const LegendEntry& entry, Vector2Int cell);
    void Resolve(Vector2Int position);

    CellMap cells;
    std::vector<Vector2Int> staleCells;
    int revision = 0;
    bool allStale = true;
    bool laidOut = false;
};

}  // namespace engine
