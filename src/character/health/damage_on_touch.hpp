#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class Health;
class VantorControllerPhysics2D;

/// Hurts and pushes whatever enters or stays in its triggers, and may hurt itself in doing so.
class DamageOnTouch : public Component {
public:
    enum class KnockbackStyles { NoKnockback, SetForce, AddForce };
    enum class KnockbackDirections { BasedOnOwnerPosition, BasedOnSpeed, BasedOnRigidbodyVelocity };

    static void Describe(Type<DamageOnTouch>& type);

    virtual void IgnoreObject(SceneObject* object);
    virtual void StopIgnoringObject(SceneObject* object);
    virtual void ClearIgnoreList() { ignoredObjects.clear(); }

    bool permit = true;
    LayerMask TargetLayerMask;

    bool Damagable = true;
    int DamageCaused = 0;
    KnockbackStyles DamageCausedKnockbackType = KnockbackStyles::NoKnockback;
    KnockbackDirections DamageCausedKnockbackDirection = KnockbackDirections::BasedOnOwnerPosition;
    Vector2 DamageCausedKnockbackForce;
    /// With 0 a lasting touch hurts every step.
    float InvincibilityDuration = 0;

    bool allowTakenDamageFromDamagable = false;
    bool allowTakenDamageFromNonDamagable = false;
    int DamageTakenDamageable = 0;
    int DamageTakenNonDamageable = 0;
    int DamageTakenEveryTime = 0;
    KnockbackStyles DamageTakenKnockbackType = KnockbackStyles::NoKnockback;
    KnockbackDirections DamagedTakenKnockbackDirection = KnockbackDirections::BasedOnOwnerPosition;
    Vector2 DamageTakenKnockbackForce;
    float DamageTakenInvincibilityDuration = 0;

    float FreezeFramesOnHitDuration = 0;
    /// What `BasedOnOwnerPosition` pushes away from; this object when empty.
    Ref<SceneObject> Owner;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { ComputeVelocity(); }
    void OnTriggerEnter(Collider2D& other) override { Touch(other); }
    void OnTriggerStay(Collider2D& other) override { Touch(other); }

    /// One contact, if contacts are permitted.
    void Touch(Collider2D& other);
    virtual void ComputeVelocity();
    virtual void Colliding(Collider2D& collider);
    virtual void OnCollideWithDamageable(Health& health);
    virtual void OnCollideWithNonDamageable();
    virtual void SelfDamage(int damage);
    /// False vetoes the hit, with its push and its self-damage.
    virtual bool AllowsHit() { return true; }
    virtual void Hurt(Health& health);

    Vector2 _lastPosition;
    /// Points backwards: the previous position less the current one, per second.
    Vector2 _velocity;
    Vector2 _knockbackForce;
    float _startTime = 0;
    Ref<Health> _colliderHealth;
    Ref<VantorControllerPhysics2D> _vantorController;
    Ref<VantorControllerPhysics2D> _colliderVantorController;
    Ref<Health> _health;

private:
    bool Ignores(const SceneObject& object) const;
    Vector2 CausedKnockback(const VantorControllerPhysics2D& target);

    std::vector<Ref<SceneObject>> ignoredObjects;
};

using KnockbackStyles = DamageOnTouch::KnockbackStyles;
using KnockbackDirections = DamageOnTouch::KnockbackDirections;

}  // namespace kelbot
