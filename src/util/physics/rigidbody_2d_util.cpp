/*
 * Fills caller-owned lists with a body's colliders, growing them but never shrinking them.
 */
#include "util/physics/rigidbody_2d_util.hpp"

#include "util/physics/grow_to_fit.hpp"

namespace kelbot {

int Rigidbody2DUtil::GetAttachedCollidersSafe(const Rigidbody2D& body, std::vector<Ref<Collider2D>>& results) {
    // The number is known beforehand here, so one query is enough, where contacts may need
    // GrowToFit to ask twice.
    const int count = body.AttachedColliderCount();
    if (std::ssize(results) < count) results.resize(count);
    return body.GetAttachedColliders(results);
}

int Rigidbody2DUtil::GetContactsSafe(const Rigidbody2D& body, std::vector<Ref<Collider2D>>& results) {
    return GrowToFit(results, [&](auto& buffer) { return body.GetContacts(buffer); });
}

}  // namespace kelbot
