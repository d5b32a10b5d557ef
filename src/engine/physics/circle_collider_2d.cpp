/*
 * Gives the collider one circle centred on its offset. Setting a different radius asks for a new
 * form; setting the same one costs nothing.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include "engine/physics/internal/shape.hpp"

namespace engine {

ENGINE_TYPE(CircleCollider2D, Collider2D) {
    type.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

void CircleCollider2D::SetRadius(float value) {
    if (std::exchange(radius, value) != value) FormChanged();
}

void CircleCollider2D::BuildForm(physics::Form& form) const {
    form.pieces.push_back(physics::Convex::Circle({0, 0}, radius));
}

}  // namespace engine
