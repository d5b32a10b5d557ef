#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class Lifetime;
class Projectile;

/// Bounces a solid projectile off platforms, at most once a frame, at a cost to its lifetime.
class ReflectProjectileOnTouchPlatforms : public Component {
public:
    static void Describe(Type<ReflectProjectileOnTouchPlatforms>& type);

    Ref<Projectile> projectile;
    Ref<Lifetime> lifetime;
    /// Seconds that a bounce costs.
    float lifetimePenaltyAbsolute = 1;
    /// The share of the full lifetime that a bounce spares: with 0 the first one ends the shot.
    float lifetimePenaltyFactor = 0;
    bool reflected = false;

private:
    void OnCollisionEnter(const Collision2D& collision) override { Reflect(collision); }
    void OnCollisionStay(const Collision2D& collision) override { Reflect(collision); }
    void OnAfterFrame() override { reflected = false; }
    void Reflect(const Collision2D& collision);
};

}  // namespace kelbot
