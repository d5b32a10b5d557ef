#include "character/physics/physics_2d_util.hpp"

#include "engine/physics/physics_2d.hpp"

namespace kelbot {

namespace {

/// A full buffer may have cut the results short, so the query runs again on one twice as long.
template <class Result, class Query>
int QueryAll(std::vector<Result>& results, Query query) {
    if (results.empty()) results.resize(1);
    int count = query();
    while (count == std::ssize(results)) {
        results.resize(results.size() * 2);
        count = query();
    }
    return count;
}

}  // namespace

int Physics2DUtil::RaycastNonAllocSafe(std::vector<RaycastHit2D>& results, Vector2 origin, Vector2 direction,
                                       float distance, LayerMask layerMask) {
    return QueryAll(results, [&] { return SafeRaycastNonAlloc(origin, direction, results, distance, layerMask); });
}

int Physics2DUtil::BoxCastNonAllocSafe(std::vector<RaycastHit2D>& results, Vector2 origin, Vector2 size, float angle,
                                       Vector2 direction, float distance, LayerMask layerMask, float minDepth,
                                       float maxDepth) {
    return QueryAll(results, [&] {
        return Physics2D::BoxCast(origin, size, angle, direction, results, distance, layerMask, minDepth, maxDepth);
    });
}

int Physics2DUtil::OverlapBoxNonAllocSafe(std::vector<Ref<Collider2D>>& results, Vector2 point, Vector2 size,
                                          float angle, LayerMask layerMask, float minDepth, float maxDepth) {
    return QueryAll(results,
                    [&] { return Physics2D::OverlapBox(point, size, angle, results, layerMask, minDepth, maxDepth); });
}

int Physics2DUtil::SafeRaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                                       float distance, LayerMask layerMask, float minDepth, float maxDepth) {
    return Physics2D::Raycast(origin, direction, results, distance, layerMask, minDepth, maxDepth);
}

}  // namespace kelbot
