#pragma once

#include "character/breakable/breakable_part_base.hpp"
#include "engine/physics/body_settings.hpp"
#include "util/maths/min_max.hpp"

namespace kelbot {

class Health;

/// A part that comes off on command. It is authored disabled: being enabled starts its way to dust.
class CharacterBreakablePart : public BreakablePartBase {
public:
    struct ApplyLayer {
        static void Describe(Type<ApplyLayer>& type);

        int layerValue = 0;
        std::vector<Ref<SceneObject>> targets;
    };

    static void Describe(Type<CharacterBreakablePart>& type);

    /// Leaves its parent now and flies from the next fixed step. Only the first call counts.
    void BreakPart();

    /// Enabled at the break.
    Ref<Health> health;

    RigidbodyConstraints2D rigidbody2dConstraintsOnBreakColliders = RigidbodyConstraints2D::None;
    Vector2 rigidbody2dVelocityOnBreakColliders;
    MinMax rigidbody2dAngulerVelocityRangeOnBreakColliders;
    float rigidbody2dGravityScaleOnBreakColliders = 1;
    float rigidbody2dDragOnBreakColliders = 0;
    float rigidbody2dAngularDragOnBreakColliders = 0;

    /// Per axis, either way.
    Vector2 rigidbody2dVelocityLimit{Math::Infinity, Math::Infinity};
    /// Of the angular speed, either way.
    MinMax rigidbody2dAngulerVelocityLimitRange{0, Math::Infinity};

    std::vector<Ref<Collider2D>> unsetCollidersIsTriggerOnBreak;
    std::vector<ApplyLayer> applyObjectsLayerOnBreak;

private:
    void OnEnable() override { startTime = Time::Now(); }
    void OnFixedStep() override;
    void OnFrame() override;

    Routine Break();
    void Launch();
    void Dustnize();

    Ref<ObjectPool> sharedObjectPoolBreakablePart;
    Ref<ObjectPool> sharedObjectPoolOnDustnize;
    float startTime = 0;
    bool broken = false;
};

}  // namespace kelbot
