#pragma once

#include <vector>

#include "engine/physics/contacts.hpp"
#include "util/prelude.hpp"

namespace kelbot {

class Collision2DUtil {
public:
    /// Writes the collision's points, growing the array when it is too short, and returns their number.
    static int GetContactsSafe(const Collision2D& collision, std::vector<ContactPoint2D>& results) {
        if (std::ssize(results) < collision.ContactCount()) results.resize(collision.ContactCount());
        return collision.GetContacts(results);
    }
};

}  // namespace kelbot
