#pragma once

#include "engine/physics/contacts.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A ray in the local space of whoever holds it.
struct Raycaster2D {
    static void Describe(Type<Raycaster2D>& type);

    /// The nearest hit.
    std::optional<RaycastHit2D> TryGetRaycastHit2D(const Transform& transform) const;

    Vector2 localOrigin;
    Vector2 localDirection = Vector2::Up;
    float distance = Math::MaxFloat;
    LayerMask layerMask;
};

}  // namespace kelbot
