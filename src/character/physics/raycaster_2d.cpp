#include "character/physics/raycaster_2d.hpp"

#include "engine/physics/physics_2d.hpp"

namespace kelbot {

ENGINE_TYPE(Raycaster2D) { type.FIELD(localOrigin).FIELD(localDirection).FIELD(distance).FIELD(layerMask); }

std::optional<RaycastHit2D> Raycaster2D::TryGetRaycastHit2D(const Transform& transform) const {
    const Vector2 origin = transform.TransformPoint(localOrigin);
    const Vector2 direction = transform.TransformDirection(localDirection.Normalized());
    auto& cachedResults = RunState<std::array<RaycastHit2D, 1>>::Get();
    if (Physics2D::Raycast(origin, direction, cachedResults, distance, layerMask) == 0) return std::nullopt;
    return cachedResults[0];
}

}  // namespace kelbot
