/*
 * Pairs up the colliders of a shooter and its shot and switches off collisions within each pair,
 * so 3 colliders on the shooter and 2 on the shot make 6 calls.
 */
#include "enemy/base/own_shot.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "util/physics/rigidbody_2d_util.hpp"

namespace kelbot {

void IgnoreCollisionsOfOwnShot(const VantorControllerPhysics2D& shooter, const Rigidbody2D& shot,
                               std::vector<Ref<Collider2D>>& cachedCollidersSelf,
                               std::vector<Ref<Collider2D>>& cachedCollidersShot) {
    const int ownCount = shooter.GetAttachedCollidersSafe(cachedCollidersSelf);
    const int shotCount = Rigidbody2DUtil::GetAttachedCollidersSafe(shot, cachedCollidersShot);
    // Both loops stop at the counts just returned, because a reused list can be longer than the
    // current body needs.
    for (const Ref<Collider2D>& own : std::span(cachedCollidersSelf).first(ownCount)) {
        for (const Ref<Collider2D>& other : std::span(cachedCollidersShot).first(shotCount)) {
            Physics2D::IgnoreCollision(*own, *other);
        }
    }
}

}  // namespace kelbot
