/*
 * Reads a world position through a cached transform or body, choosing between them at run time
 * when only the common base is known.
 */
#include "util/objects/cached_position.hpp"

#include "engine/physics/rigidbody_2d.hpp"

namespace kelbot::CachedInterfaceUtil {

Vector3 GetCachedWorldPosition(const ICachedTransform& cache) { return cache.cachedTransform()->Position(); }

Vector3 GetCachedWorldPosition(const ICachedRigidbody2D& cache) { return cache.cachedRigidbody2D()->Position(); }

bool TryGetCachedWorldPosition(const ICachedPosition* cache, Vector3& position) {
    // A dynamic_cast of null gives null, so a null cache passes both tests and reaches the
    // fallback. An object may be both kinds, so the order of the tests decides which position it
    // reports.
    if (const auto* withTransform = dynamic_cast<const ICachedTransform*>(cache)) {
        position = GetCachedWorldPosition(*withTransform);
        return true;
    }
    if (const auto* withBody = dynamic_cast<const ICachedRigidbody2D*>(cache)) {
        position = GetCachedWorldPosition(*withBody);
        return true;
    }
    position = Vector3::Zero;
    return false;
}

}  // namespace kelbot::CachedInterfaceUtil
