/*
 * Tells whether colliders belong to dust, by looking for a Dust component on or above the body
 * each is attached to.
 */
#include "character/filters/filter_support.hpp"
#include "player/dust/dust.hpp"

namespace kelbot {

using namespace FilterSupport;

bool FilterTrigger2D::TryGetDust(const Collider2D* collision, Dust*& dust) {
    return FindOnOrAbove(BodyOf(collision), dust);
}

bool FilterCollider2Ds::AnyDust(Colliders colliders) { return AnyPasses(FilterTrigger2D::TryGetDust, colliders); }

}  // namespace kelbot
