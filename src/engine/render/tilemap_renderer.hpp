#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/tilemap.hpp"

namespace engine {

/// Draws the tilemap on its object, each sprite with its pivot at the centre of its cell.
class TilemapRenderer : public Renderer {
public:
    static void Describe(Type<TilemapRenderer>& type);

    void Draw(DrawList& list, const Camera& camera) override;

    Color color = Color::White;

private:
    void DrawCell(DrawList& list, Vector2 centre, const Tilemap::Cell& cell) const;
    /// How far any sprite reaches from the centre of its cell.
    float Reach(Tilemap& tilemap);

    float reach = 0;
    int reachRevision = -1;
};

}  // namespace engine
