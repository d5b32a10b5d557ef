#pragma once

#include "core/pools/poolable_object.hpp"
#include "util/objects/cached_position.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

class DamageOnTouch;
class Health;
class Lifetime;

/// A pooled shot. It flies straight, and goes back to its pool when its lifetime ends or its health dies.
class Projectile : public Component, public ICachedRigidbody2D, public IPoolableListener {
public:
    static void Describe(Type<Projectile>& type);

    Ref<Rigidbody2D> cachedRigidbody2D() const override { return _cachedRigidbody2D; }
    void Bind(PoolableObject&) override {}
    void UnBind(PoolableObject&) override {}

    virtual void Movement();
    virtual void SetDirection(Vector3 newDirection, Quaternion newRotation, bool spawnerIsFacingRight);
    virtual void Flip();
    /// Unless `DamageOwner` is set, this copy never hurts that object again.
    virtual void SetOwner(SceneObject* newOwner);
    /// Sets `Direction`, and turns the object's +x onto it.
    void FlyAlong(Vector3 direction);

    Ref<Rigidbody2D> _cachedRigidbody2D;
    Ref<Lifetime> lifetime;
    Ref<PoolableObject> poolable;
    bool FaceDirection = true;
    /// Back at the template's value on every spawn.
    float Speed = 0;
    float Acceleration = 0;
    Vector3 Direction = Vector3::Left;
    bool DirectionCanBeChangedBySpawner = true;
    /// What a flip multiplies the scale by, when there is no sprite to mirror.
    Vector3 FlipValue{-1, 1, 1};
    bool ProjectileIsFacingRight = true;
    /// Only a wait: nothing is different during it.
    float InitialInvulnerabilityDuration = 0;
    bool DamageOwner = false;
    bool isDespawnSe = true;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override { Movement(); }

    virtual Routine InitialInvulnerability();
    virtual void Initialization();

    Ref<SceneObject> _owner;
    Vector3 _movement;
    float _initialSpeed = 0;
    bool _facingRightInitially = true;
    bool _initialFlipX = false;
    Vector3 _initialLocalScale = Vector3::One;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<DamageOnTouch> _damageOnTouch;
    Ref<Health> _health;

private:
    void Despawn();
};

}  // namespace kelbot
