/*
 * Gives the answers a tilemap gets from a tile that does not override them, and those of a tile
 * that looks the same in each cell.
 */
#include "engine/render/tile.hpp"

#include "engine/render/tilemap.hpp"

namespace engine {

ENGINE_ENUM(TileColliderType, None, Sprite, Grid);
ENGINE_TYPE(TileBase, DataAsset) {}
ENGINE_TYPE(Tile, TileBase) { type.FIELD(sprite).FIELD(color).FIELD(object).FIELD(colliderType); }

bool TileBase::StartUp(Vector2Int, Tilemap&, SceneObject*) { return false; }

void TileBase::GetTileData(Vector2Int, Tilemap&, TileData&) {}

bool TileBase::GetTileAnimationData(Vector2Int, Tilemap&, TileAnimationData&) { return false; }

// Enough for a tile whose look does not depend on its neighbours.
void TileBase::RefreshTile(Vector2Int cell, Tilemap& tilemap) { tilemap.RefreshTile(cell); }

void Tile::GetTileData(Vector2Int, Tilemap&, TileData& data) {
    // Transform and flags are left as the caller set them.
    data.sprite = sprite;
    data.color = color;
    data.object = object;
    data.colliderType = colliderType;
}

}  // namespace engine
