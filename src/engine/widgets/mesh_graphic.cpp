#include "engine/widgets/mesh_graphic.hpp"

namespace engine {

ENGINE_SUBTYPE(MeshGraphic);

void WidgetMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void WidgetMesh::AddTriangle(int a, int b, int c) {
    for (const int corner : {a, b, c}) {
        if (corner < 0 || corner >= std::ssize(vertices)) throw RangeError(Format("there is no vertex {0}", corner));
    }
    for (const int corner : {a, b, c}) indices.push_back(corner);
}

void MeshGraphic::Rebuild() {
    dirty = false;
    builtRect = LocalRect();
    builtColor = color;
    built.Clear();
    Guarded(this, [&] { FillMesh(built); });
}

const WidgetMesh& MeshGraphic::GetMesh() {
    if (dirty || builtColor != color || builtRect != LocalRect()) Rebuild();
    return built;
}

void MeshGraphic::Draw(DrawList& list, float opacity) {
    const WidgetMesh& mesh = GetMesh();
    if (mesh.indices.empty()) return;
    faded = mesh.vertices;
    for (Vertex& vertex : faded) vertex.color.a *= opacity;
    list.AddTriangles(nullptr, faded, mesh.indices);
}

void MeshGraphic::FillMesh(WidgetMesh& mesh) {
    const Rect area = LocalRect();
    for (const Vector2 corner : {Vector2::Zero, Vector2::Up, Vector2::One, Vector2::Right}) {
        mesh.AddVertex(area.Min() + area.Size() * corner, color, corner);
    }
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

}  // namespace engine
