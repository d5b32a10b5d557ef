#pragma once

#include "util/prelude.hpp"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

/// While enabled, a body that follows the robot's ball and shoves dust aside, so that the ball itself need not touch
/// any. It leaves its parent when first enabled, and is destroyed once its target is gone.
class DustPushAgent : public Component {
public:
    static void Describe(Type<DustPushAgent>& type);

    Ref<Rigidbody2D> cachedRigidbody2D;
    Ref<CircleCollider2D> cachedCollider;
    Ref<Transform> constrainTo;

private:
    void OnEnable() override;
    void OnFixedStep() override;
    void OnDisable() override;
    void OnDeactivate() override { watchingTarget = false; }

    Routine DestroyAfterTarget();

    bool watchingTarget = false;
};

}  // namespace kelbot
