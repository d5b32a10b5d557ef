#pragma once

#include "util/prelude.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

class VantorControllerPhysics2D;

/// Keeps a fresh shot from striking the body that fired it: every collider of the one ignores every collider of the
/// other. The two lists are reused from shot to shot and grow as needed.
void IgnoreCollisionsOfOwnShot(const VantorControllerPhysics2D& shooter, const Rigidbody2D& shot,
                               std::vector<Ref<Collider2D>>& cachedCollidersSelf,
                               std::vector<Ref<Collider2D>>& cachedCollidersShot);

}  // namespace kelbot
