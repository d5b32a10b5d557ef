/*
 * Describes the contact and query types, and holds the filter tests that narrow down what a query
 * gives.
 */
#include "engine/physics/contacts.hpp"

#include <algorithm>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

ENGINE_TYPE(ContactPoint2D) { type.FIELD(point).FIELD(normal).FIELD(separation).FIELD(collider).FIELD(otherCollider); }

ENGINE_TYPE(Collision2D) {
    type.FIELD(collider).FIELD(otherCollider).FIELD(body).FIELD(otherBody).FIELD(relativeVelocity);
}

ENGINE_TYPE(ContactFilter2D) {
    type.FIELD(layerMask).FIELD(useTriggers).FIELD(minDepth).FIELD(maxDepth);
    type.FIELD(useNormalAngle).FIELD(minNormalAngle).FIELD(maxNormalAngle);
}

ENGINE_TYPE(RaycastHit2D) { type.FIELD(collider).FIELD(point).FIELD(normal).FIELD(distance); }

int Collision2D::GetContacts(std::span<ContactPoint2D> results) const {
    // A span that is too small gets the first points, and an empty one gets none.
    const int count = std::min(pointCount, static_cast<int>(results.size()));
    std::copy_n(points.begin(), count, results.begin());
    return count;
}

bool ContactFilter2D::Admits(const Collider2D& collider) const {
    if (!layerMask.Contains(collider.GetObject().Layer()) || (collider.IsTrigger() && !useTriggers)) return false;
    const float depth = collider.GetTransform().Position().z;
    // Both limits are inclusive, and a depth that is not a number is refused.
    return depth >= minDepth && depth <= maxDepth;
}

bool ContactFilter2D::AdmitsNormal(Vector2 normal) const {
    if (!useNormalAngle) return true;
    const float angle = std::atan2(normal.y, normal.x) * Math::Rad2Deg;
    // Measuring from the least angle lets a range cross the point where atan2 jumps from 180 to
    // -180. For limits of 225 and 315, a normal straight down is at -90: -315 repeats to 45, which
    // is within 90.
    return Math::Repeat(angle - minNormalAngle, 360) <= maxNormalAngle - minNormalAngle;
}

}  // namespace engine
