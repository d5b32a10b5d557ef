#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {

/// Triangles in a widget's own space.
struct WidgetMesh {
    void Clear();
    void AddVertex(Vector2 position, Color color, Vector2 uv) { vertices.push_back({position, uv, color}); }
    /// Throws when a corner is not one of the vertices added so far.
    void AddTriangle(int a, int b, int c);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A graphic whose shape a subclass builds. It is built again when it was marked dirty, resized or recoloured.
class MeshGraphic : public Graphic {
public:
    void SetDirty() { dirty = true; }
    /// Builds it now rather than when it is next drawn.
    void Rebuild();
    /// The shape, up to date.
    const WidgetMesh& GetMesh();

    void Draw(DrawList& list, float opacity) override;

protected:
    /// `mesh` starts empty. This form covers the rectangle.
    virtual void FillMesh(WidgetMesh& mesh);

private:
    WidgetMesh built;
    Rect builtRect;
    Color builtColor;
    bool dirty = true;
    std::vector<Vertex> faded;
};

}  // namespace engine
