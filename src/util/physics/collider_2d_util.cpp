/*
 * Collects a collider's contacts as colliders or as points, through GrowToFit, into the caller's
 * list or a shared one. Each kind has its own shared list, so asking for points does not disturb
 * colliders fetched before.
 */
#include "util/physics/collider_2d_util.hpp"

#include "util/physics/grow_to_fit.hpp"

namespace kelbot {

int Collider2DUtil::GetContactsSafe(const Collider2D& collider, const ContactFilter2D& contactFilter,
                                    std::vector<Ref<Collider2D>>& colliders) {
    // With an empty list and 3 contacts, the first query returns 3, the list grows to 3 and a
    // second query fills it.
    return GrowToFit(colliders, [&](auto& results) { return collider.GetContacts(results, contactFilter); });
}

int Collider2DUtil::GetContactsSafe(const Collider2D& collider, const ContactFilter2D& contactFilter,
                                    std::vector<ContactPoint2D>& contactPoints) {
    return GrowToFit(contactPoints, [&](auto& results) { return collider.GetContacts(results, contactFilter); });
}

const std::vector<Ref<Collider2D>>& Collider2DUtil::GetContactCollidersSharedCache(
    const Collider2D& collider, const ContactFilter2D& contactFilter) {
    // The count is dropped here, and the list never shrinks: after 5 contacts and then 2, it still
    // has 5 entries.
    GetContactsSafe(collider, contactFilter, *cachedColliders);
    return *cachedColliders;
}

const std::vector<ContactPoint2D>& Collider2DUtil::GetContactPointsSharedCache(const Collider2D& collider,
                                                                               const ContactFilter2D& contactFilter) {
    GetContactsSafe(collider, contactFilter, *cachedContactPoints);
    return *cachedContactPoints;
}

}  // namespace kelbot
