/*
 * Copies outlines between an editable list and a polygon collider, in either direction. Each copy
 * replaces everything on the receiving side, so edits not yet exported are lost on import.
 */
#include "character/shapes/polygon_collider_2d_points_edit.hpp"

#include "engine/physics/polygon_collider_2d.hpp"

namespace kelbot {

ENGINE_TYPE(PolygonCollider2DPointsEdit::Path) { type.FIELD(points); }

ENGINE_TYPE(PolygonCollider2DPointsEdit, Component) {
    type.FIELD(editMode).FIELD(lastEditMode).FIELD(paths).FIELD(polygonCollider2D);
    type.OPERATION(RebuildPolygon).OPERATION(ExportToCollider).OPERATION(ImportFromCollider);
}

void PolygonCollider2DPointsEdit::FindCollider() {
    if (!polygonCollider2D) polygonCollider2D = GetComponent<PolygonCollider2D>();
}

void PolygonCollider2DPointsEdit::RebuildPolygon() {
    // With a collider but no paths, the collider is given an empty set of outlines.
    if (!polygonCollider2D) return;
    std::vector<PolygonCollider2D::Path2D> outlines;
    for (const Path& path : paths) outlines.push_back(path.points);
    // The outlines are copies made for this call, so they can be moved away while the editable
    // paths stay intact.
    polygonCollider2D->SetPaths(std::move(outlines));
}

void PolygonCollider2DPointsEdit::ImportFromCollider() {
    if (!polygonCollider2D) return;
    paths.clear();
    for (const PolygonCollider2D::Path2D& outline : polygonCollider2D->Paths()) paths.push_back({outline});
}

}  // namespace kelbot
