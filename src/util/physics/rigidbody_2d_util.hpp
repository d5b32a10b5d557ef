#pragma once

#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/prelude.hpp"

namespace kelbot {

/// A body's colliders and contacts, into arrays that grow when they are too short. Only as many entries as the
/// returned count mean anything.
class Rigidbody2DUtil {
public:
    static int GetAttachedCollidersSafe(const Rigidbody2D& body, std::vector<Ref<Collider2D>>& results);
    static int GetContactsSafe(const Rigidbody2D& body, std::vector<Ref<Collider2D>>& results);
};

}  // namespace kelbot
