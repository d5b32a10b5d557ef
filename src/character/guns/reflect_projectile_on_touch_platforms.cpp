#include "character/guns/reflect_projectile_on_touch_platforms.hpp"

#include "character/guns/projectile.hpp"
#include "engine/physics/collider_2d.hpp"
#include "util/components/lifetime.hpp"
#include "util/layers/layer_masks.hpp"
#include "util/physics/collision_2d_util.hpp"

namespace kelbot {

namespace {

struct SharedContacts {
    std::vector<ContactPoint2D> points{20};
};

}  // namespace

ENGINE_TYPE(ReflectProjectileOnTouchPlatforms, Component) {
    type.FIELD(projectile).FIELD(lifetime).FIELD(lifetimePenaltyAbsolute).FIELD(lifetimePenaltyFactor);
}

void ReflectProjectileOnTouchPlatforms::Reflect(const Collision2D& collision) {
    if (reflected || !LayerMasks::PlatformKinds().Contains(collision.otherCollider->GetObject().Layer())) return;
    std::vector<ContactPoint2D>& contacts = RunState<SharedContacts>::Get().points;
    if (Collision2DUtil::GetContactsSafe(collision, contacts) == 0) return;

    // The contact outlasts the bounce by a step. Reflecting again would send the shot back into the platform.
    const Vector2 direction = projectile->Direction;
    if (Vector2::Dot(direction, contacts[0].normal) > 0) return;

    projectile->FlyAlong(Vector2::Reflect(direction, contacts[0].normal));
    reflected = true;
    if (!lifetime) return;
    lifetime->ConsumeTimeRemain(lifetimePenaltyAbsolute);
    // An endless lifetime times 0 is not a number.
    if (lifetimePenaltyFactor != 1) lifetime->ConsumeTimeRemain(lifetime->timeLength * (1 - lifetimePenaltyFactor));
}

}  // namespace kelbot
