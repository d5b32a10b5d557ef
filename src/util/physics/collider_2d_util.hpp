#pragma once

#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A collider's contacts, into arrays that grow when they are too short. Only as many entries as the returned count
/// mean anything.
class Collider2DUtil {
public:
    static int GetContactsSafe(const Collider2D& collider, std::vector<Ref<Collider2D>>& colliders) {
        return GetContactsSafe(collider, {}, colliders);
    }
    static int GetContactsSafe(const Collider2D& collider, const ContactFilter2D& contactFilter,
                               std::vector<Ref<Collider2D>>& colliders);

    static int GetContactsSafe(const Collider2D& collider, std::vector<ContactPoint2D>& contactPoints) {
        return GetContactsSafe(collider, {}, contactPoints);
    }
    static int GetContactsSafe(const Collider2D& collider, const ContactFilter2D& contactFilter,
                               std::vector<ContactPoint2D>& contactPoints);

    /// For callers that keep no array. The next such call overwrites it, and its tail may be left from an earlier one.
    static const std::vector<Ref<Collider2D>>& GetContactCollidersSharedCache(
        const Collider2D& collider, const ContactFilter2D& contactFilter = {});
    static const std::vector<ContactPoint2D>& GetContactPointsSharedCache(const Collider2D& collider,
                                                                          const ContactFilter2D& contactFilter = {});

private:
    static inline RunState<std::vector<Ref<Collider2D>>> cachedColliders;
    static inline RunState<std::vector<ContactPoint2D>> cachedContactPoints;
};

}  // namespace kelbot
