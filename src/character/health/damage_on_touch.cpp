/*
 * Turns trigger contacts into damage and knockback for the health they meet, and optionally into
 * damage for this object. Touch checks the permit, Colliding filters by ignore list and layer, and
 * the presence of a Health then picks the branch. ComputeVelocity refreshes _velocity once a
 * frame, and the knockback of both sides reads it.
 */
#include "character/health/damage_on_touch.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"
#include "character/health/health.hpp"
#include "core/events/framework_events.hpp"
#include "engine/physics/collider_2d.hpp"

namespace kelbot {

namespace {

void Push(VantorControllerPhysics2D& controller, KnockbackStyles style, Vector2 force) {
    if (style == KnockbackStyles::SetForce) controller.SetVelocity(force);
    if (style == KnockbackStyles::AddForce) controller.AddVelocity(force);
}

}  // namespace

ENGINE_ENUM(DamageOnTouch::KnockbackStyles, NoKnockback, SetForce, AddForce);
ENGINE_ENUM(DamageOnTouch::KnockbackDirections, BasedOnOwnerPosition, BasedOnSpeed, BasedOnRigidbodyVelocity);

ENGINE_TYPE(DamageOnTouch, Component) {
    type.FIELD(permit).FIELD(TargetLayerMask).FIELD(Damagable).FIELD(DamageCaused);
    type.FIELD(DamageCausedKnockbackType).FIELD(DamageCausedKnockbackDirection).FIELD(DamageCausedKnockbackForce);
    type.FIELD(InvincibilityDuration).FIELD(allowTakenDamageFromDamagable).FIELD(allowTakenDamageFromNonDamagable);
    type.FIELD(DamageTakenDamageable).FIELD(DamageTakenNonDamageable).FIELD(DamageTakenEveryTime);
    type.FIELD(DamageTakenKnockbackType).FIELD(DamagedTakenKnockbackDirection).FIELD(DamageTakenKnockbackForce);
    type.FIELD(DamageTakenInvincibilityDuration).FIELD(FreezeFramesOnHitDuration).FIELD(Owner);
}

void DamageOnTouch::OnCreate() {
    _health = GetComponent<Health>();
    _vantorController = GetComponent<VantorControllerPhysics2D>();
}

void DamageOnTouch::OnEnable() {
    _startTime = Time::Now();
    // Starting from the current position keeps a move made while disabled from counting as a burst
    // of speed in the first frame.
    _lastPosition = GetTransform().Position();
}

bool DamageOnTouch::Ignores(const SceneObject& object) const {
    return std::ranges::any_of(ignoredObjects, [&](const SceneObject* ignored) { return ignored == &object; });
}

void DamageOnTouch::IgnoreObject(SceneObject* object) {
    // A pooled shot adds its owner at every use and never clears the list.
    std::erase(ignoredObjects, nullptr);
    if (object && !Ignores(*object)) ignoredObjects.push_back(object);
}

void DamageOnTouch::StopIgnoringObject(SceneObject* object) { std::erase(ignoredObjects, object); }

void DamageOnTouch::ComputeVelocity() {
    // A step of zero length would divide by zero; the last velocity stays in force instead.
    if (Time::Delta() <= 0) return;
    const Vector2 position = GetTransform().Position();
    _velocity = (_lastPosition - position) / Time::Delta();
    _lastPosition = position;
}

void DamageOnTouch::Touch(Collider2D& other) {
    if (permit) Colliding(other);
}

void DamageOnTouch::Colliding(Collider2D& collider) {
    const SceneObject& object = collider.GetObject();
    // These filters look at the object that carries the collider, not at the parent that may hold
    // the health, so a child's own layer decides.
    if (!IsActiveAndEnabled() || Ignores(object) || !TargetLayerMask.Contains(object.Layer())) return;

    _colliderHealth = object.GetComponentInParent<Health>();
    // A health already at zero takes neither branch, so touching a dead target costs this object
    // nothing either.
    if (!_colliderHealth) {
        OnCollideWithNonDamageable();
    } else if (_colliderHealth->CurrentHealth > 0) {
        OnCollideWithDamageable(*_colliderHealth);
    }
}

void DamageOnTouch::OnCollideWithDamageable(Health& health) {
    if (Damagable) {
        _colliderVantorController = health.GetComponent<VantorControllerPhysics2D>();
        if (!AllowsHit()) return;

        // The push comes before Hurt, which may switch on the target's invulnerability and so fail
        // this test, or kill the target and set a death velocity that a later push would disturb.
        if (_colliderVantorController && DamageCausedKnockbackForce != Vector2::Zero && !health.Invulnerable() &&
            !health.ImmuneToKnockback) {
            _knockbackForce = CausedKnockback(*_colliderVantorController);
            Push(*_colliderVantorController, DamageCausedKnockbackType, _knockbackForce);
        }
        if (FreezeFramesOnHitDuration > 0) QFFreezeFrameEvent::Trigger(FreezeFramesOnHitDuration);
        Hurt(health);
    }
    // Stands outside the Damagable block, so a contact that deals no damage can still cost this
    // object some: 1 every time plus 2 here makes 3.
    if (allowTakenDamageFromDamagable) SelfDamage(DamageTakenEveryTime + DamageTakenDamageable);
}

Vector2 DamageOnTouch::CausedKnockback(const VantorControllerPhysics2D& target) {
    Vector2 force = DamageCausedKnockbackForce;
    switch (DamageCausedKnockbackDirection) {
        // The sum is the target's speed relative to this object, as _velocity is reversed, and the
        // push opposes it. A target at 3 chased at 5 gives 3 - 5 = -2, so a force of 10 stays
        // positive and drives it onward.
        case KnockbackDirections::BasedOnSpeed: force.x *= -Math::Sign(target.GetVelocity().x + _velocity.x); break;
        case KnockbackDirections::BasedOnOwnerPosition:
            if (!Owner) Owner = &GetObject();
            // With the target at 4, the owner at 6 and a force of (10, 5), the sign is -1 and the
            // result (-10, 5).
            force.x *= Math::Sign(target.GetTransform().Position().x - Owner->GetTransform().Position().x);
            break;
        case KnockbackDirections::BasedOnRigidbodyVelocity:
            // Scales the force per component by the body's velocity; without a body the configured
            // force is used as it is.
            if (const auto* body = GetComponentInParent<Rigidbody2D>()) force = body->Velocity() * force;
            break;
    }
    return force;
}

void DamageOnTouch::Hurt(Health& health) {
    health.Damage(DamageCaused, &GetObject(), InvincibilityDuration, InvincibilityDuration, false);
}

void DamageOnTouch::OnCollideWithNonDamageable() {
    if (allowTakenDamageFromNonDamagable) SelfDamage(DamageTakenEveryTime + DamageTakenNonDamageable);
}

void DamageOnTouch::SelfDamage(int damage) {
    if (_health) _health->Damage(damage, &GetObject(), 0, DamageTakenInvincibilityDuration, false);
    if (!_vantorController) return;
    const Vector2 direction{-Math::Sign(_velocity.x), -Math::Sign(_velocity.y)};
    Push(*_vantorController, DamageTakenKnockbackType, direction * DamageTakenKnockbackForce);
}

}  // namespace kelbot
