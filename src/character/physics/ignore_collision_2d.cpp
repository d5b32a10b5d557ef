#include "character/physics/ignore_collision_2d.hpp"

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace kelbot {

ENGINE_TYPE(IgnoreCollision2D, Component) { type.FIELD(colliders).FIELD(autoApplyOnStart).OPERATION(Apply); }

void IgnoreCollision2D::OnStart() {
    if (autoApplyOnStart) Apply(true);
}

void IgnoreCollision2D::Apply(bool ignore) {
    ForEachPair([ignore](Collider2D& first, Collider2D& second) { Physics2D::IgnoreCollision(first, second, ignore); });
}

void IgnoreCollision2D::ForEachPair(FunctionRef<void(Collider2D&, Collider2D&)> visit) const {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if (colliders[i] && colliders[j] && colliders[i] != colliders[j]) visit(*colliders[i], *colliders[j]);
        }
    }
}

}  // namespace kelbot
