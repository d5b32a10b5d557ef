#pragma once

#include <vector>

#include "engine/render/sprite.hpp"

namespace engine {

class SceneObject;
class Tilemap;

enum class TileColliderType {
    None,
    Sprite,  ///< Follows the sprite's outline.
    Grid,    ///< Fills the cell.
};

/// What a tile keeps a tilemap from overriding in one cell.
enum class TileFlags { None = 0, LockColor = 1, LockTransform = 2, LockAll = 3 };

/// What a cell shows and how it collides.
struct TileData {
    Asset<Sprite> sprite;
    Color color = Color::White;
    Matrix4x4 transform;      ///< About the cell's centre.
    Ref<SceneObject> object;  ///< A template to place in the cell.
    TileFlags flags = TileFlags::None;
    TileColliderType colliderType = TileColliderType::None;
};

struct TileAnimationData {
    std::vector<Asset<Sprite>> sprites;
    float speed = 1;  ///< Sprites a second.
    float startTime = 0;
};

/// What can be put in a tilemap's cell. One tile serves many cells, so the tilemap asks it about each.
class TileBase : public DataAsset {
public:
    static void Describe(Type<TileBase>& type);

    /// Called once the cell has its data; `object` is what was placed there, if anything.
    virtual bool StartUp(Vector2Int cell, Tilemap& tilemap, SceneObject* object);
    virtual void GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data);
    /// False when the cell is not animated.
    virtual bool GetTileAnimationData(Vector2Int cell, Tilemap& tilemap, TileAnimationData& data);
    /// Called when this tile is put in or taken out of `cell`: it refreshes every cell whose look may depend on that.
    virtual void RefreshTile(Vector2Int cell, Tilemap& tilemap);
};

/// A tile that looks the same everywhere.
class Tile : public TileBase {
public:
    static void Describe(Type<Tile>& type);

    void GetTileData(Vector2Int cell, Tilemap& tilemap, TileData& data) override;

    Asset<Sprite> sprite;
    Color color = Color::White;
    Ref<SceneObject> object;
    TileColliderType colliderType = TileColliderType::Grid;
};

}  // namespace engine
