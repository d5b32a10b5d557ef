/*
 * Gives the collider a rectangle centred on its offset, as one convex piece. A setter that really
 * changes a value asks for a new form, and BuildForm fills that form when the collider is next
 * refreshed.
 */
#include "engine/physics/box_collider_2d.hpp"

#include "engine/physics/internal/convert.hpp"
#include "engine/physics/internal/shape.hpp"

namespace engine {

ENGINE_TYPE(BoxCollider2D, Collider2D) {
    type.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize)
        .Property("edgeRadius", &BoxCollider2D::EdgeRadius, &BoxCollider2D::SetEdgeRadius);
}

void BoxCollider2D::SetSize(Vector2 value) {
    if (std::exchange(size, value) != value) FormChanged();
}

void BoxCollider2D::SetEdgeRadius(float value) {
    if (std::exchange(edgeRadius, value) != value) FormChanged();
}

void BoxCollider2D::BuildForm(physics::Form& form) const {
    form.pieces.push_back(physics::Convex::Box({0, 0}, physics::ToSolver(size), edgeRadius));
}

}  // namespace engine
