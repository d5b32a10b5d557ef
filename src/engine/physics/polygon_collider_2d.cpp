/*
 * Holds a list of closed paths and turns them into outlines of solver points for the collider's
 * form. Replacing the paths only reports the change; BuildForm reads the stored list.
 */
#include "engine/physics/polygon_collider_2d.hpp"

#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/shape.hpp"

namespace engine {

ENGINE_TYPE(PolygonCollider2D, Collider2D) {
    type.Property("paths", &PolygonCollider2D::Paths, &PolygonCollider2D::SetPaths);
}

void PolygonCollider2D::SetPaths(std::vector<Path2D> value) {
    paths = std::move(value);
    FormChanged();
}

const PolygonCollider2D::Path2D& PolygonCollider2D::GetPath(int index) const {
    CheckIndex(index);
    return paths[index];
}

void PolygonCollider2D::CheckIndex(int index) const {
    // The sign is tested before the index reaches the vector, which would take -1 as a huge
    // unsigned number. With no paths, every index throws.
    if (index < 0 || index >= PathCount())
        throw RangeError("the polygon collider has no path " + std::to_string(index));
}

void PolygonCollider2D::BuildForm(physics::Form& form) const {
    physics::Outlines outlines;
    for (const Path2D& path : paths) {
        physics::Outline& outline = outlines.emplace_back();
        for (const Vector2 point : path) outline.push_back(physics::ToSolver(point));
    }
    form.Fill(physics::Untangled(outlines));
}

}  // namespace engine
