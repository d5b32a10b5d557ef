#pragma once

#include "engine/physics/contacts.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// Queries into a buffer that the caller keeps. Each gives the number of results, nearest first.
namespace Physics2DUtil {

// These three grow the buffer until every result fits.
int RaycastNonAllocSafe(std::vector<RaycastHit2D>& results, Vector2 origin, Vector2 direction, float distance,
                        LayerMask layerMask);
int BoxCastNonAllocSafe(std::vector<RaycastHit2D>& results, Vector2 origin, Vector2 size, float angle,
                        Vector2 direction, float distance, LayerMask layerMask, float minDepth = -Math::Infinity,
                        float maxDepth = Math::Infinity);
int OverlapBoxNonAllocSafe(std::vector<Ref<Collider2D>>& results, Vector2 point, Vector2 size, float angle,
                           LayerMask layerMask, float minDepth = -Math::Infinity, float maxDepth = Math::Infinity);

/// Stores no more hits than the buffer holds.
int SafeRaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results, float distance,
                        LayerMask layerMask, float minDepth = -Math::Infinity, float maxDepth = Math::Infinity);

}  // namespace Physics2DUtil

namespace RaycastHit2DComparer {

struct ByDistance {
    static const ByDistance Default;

    int Compare(const RaycastHit2D& x, const RaycastHit2D& y) const {
        return (x.distance > y.distance) - (x.distance < y.distance);
    }
};

inline constexpr ByDistance ByDistance::Default;

}  // namespace RaycastHit2DComparer

}  // namespace kelbot
