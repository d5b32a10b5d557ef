/*
 * Builds simple shapes as triangle meshes for a mask graphic. RebuildMask empties the vertex and
 * index lists, lets the subclass fill them through BuildShape, adds matching uvs and marks the
 * graphic dirty; FillMesh then copies the lists into the widget's mesh. Changing a shape's fields
 * shows nothing until the next rebuild.
 */
#include "ui/kit/dynamic_mask.hpp"

namespace kelbot {

ENGINE_TYPE(DynamicMask, MeshGraphic) { type.FIELD(verticies).FIELD(uvs).FIELD(triangles); }

ENGINE_TYPE(DynamicMaskShape, Component) { type.FIELD(rectTransform).FIELD(dynamicMask).OPERATION(RebuildMask); }

ENGINE_TYPE(DynamicCircleMask, DynamicMaskShape) {
    type.FIELD(radius).FIELD(details).FIELD(clockwize).FIELD(progress).FIELD(offset);
}

ENGINE_TYPE(DynamicRectangleMask, DynamicMaskShape) { type.FIELD(autoFit).FIELD(rect); }

void DynamicMask::FillMesh(WidgetMesh& mesh) {
    if (verticies.size() != uvs.size()) return;
    for (std::size_t i = 0; i < verticies.size(); ++i) mesh.AddVertex(verticies[i], color, uvs[i]);
    // An incomplete triple at the end is left out.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        mesh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
}

void DynamicMaskShape::RebuildMask() {
    if (!rectTransform || !dynamicMask) return;
    DynamicMask& mask = *dynamicMask;
    mask.verticies.clear();
    mask.triangles.clear();
    BuildShape(mask);
    // Comes after BuildShape because FillMesh draws nothing unless there are as many uvs as
    // vertices.
    mask.uvs.assign(mask.verticies.size(), Vector2::Zero);
    mask.SetDirty();
}

void DynamicMaskShape::OnValidate() {
    rectTransform = GetComponent<RectTransform>();
    dynamicMask = GetComponent<DynamicMask>();
    RebuildMask();
}

void DynamicCircleMask::BuildShape(DynamicMask& mask) {
    mask.verticies.push_back(offset);
    // Leaves the centre alone without triangles, and keeps the division below from meeting zero.
    if (details < 1) return;
    const float sweep = progress * (clockwize ? -360 : 360);
    // One more rim point than slices, as both ends of the arc need one. Clockwise with progress
    // 0.25 and 8 details, the sweep is -90 degrees in steps of -11.25, giving 9 rim points after
    // the centre at index 0; the last triangle is 0, 8, 9.
    for (int j = 0; j <= details; ++j) {
        mask.verticies.push_back(offset + radius * Vector2::Up.Rotated(sweep * j / details));
    }
    for (int k = 1; k <= details; ++k) mask.triangles.insert(mask.triangles.end(), {0, k, k + 1});
}

void DynamicRectangleMask::BuildShape(DynamicMask& mask) {
    if (autoFit) rect = rectTransform->LocalRect();
    // Corners run round the rectangle from its minimum, so the two triangles share the diagonal
    // from 0 to 2.
    mask.verticies = {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
    mask.triangles = {0, 1, 2, 2, 3, 0};
}

}  // namespace kelbot
