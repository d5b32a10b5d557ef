/*
 * Moves a pooled shot and resets it between uses. Creation records the template's values once, and
 * each enabling restores them and listens for death and timeout, which both lead to the same
 * despawn. While enabled, every fixed step sets the body's velocity from direction and speed. The
 * spawner supplies direction and owner for each shot.
 */
#include "character/guns/projectile.hpp"

#include "character/health/damage_on_touch.hpp"
#include "character/health/health.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "util/components/lifetime.hpp"

namespace kelbot {

ENGINE_TYPE(Projectile, Component) {
    type.FormerName("KELBOT.Projectile");
    type.FIELD(_cachedRigidbody2D).FIELD(lifetime).FIELD(poolable).FIELD(FaceDirection).FIELD(Speed);
    type.FIELD(Acceleration).FIELD(Direction).FIELD(DirectionCanBeChangedBySpawner).FIELD(FlipValue);
    type.FIELD(ProjectileIsFacingRight).FIELD(InitialInvulnerabilityDuration).FIELD(DamageOwner).FIELD(isDespawnSe);
}

void Projectile::OnValidate() {
    if (!lifetime) lifetime = GetComponent<Lifetime>();
    if (!poolable) poolable = GetComponent<PoolableObject>();
}

void Projectile::OnCreate() {
    // These values must be recorded before the first `Initialization`, which writes them back over
    // the live fields.
    _initialSpeed = Speed;
    _facingRightInitially = ProjectileIsFacingRight;
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _damageOnTouch = GetComponent<DamageOnTouch>();
    _health = GetComponent<Health>();
    if (_spriteRenderer) _initialFlipX = _spriteRenderer->flipX;
    _initialLocalScale = GetTransform().LocalScale();
}

void Projectile::OnEnable() {
    Initialization();
    if (InitialInvulnerabilityDuration > 0) Start(InitialInvulnerability());
    // Both `_health` and `lifetime` are required here. `OnDisable` removes the same handlers, so a
    // reused copy does not collect duplicates and despawn several times at once.
    _health->OnDeath.Add(this, &Projectile::Despawn);
    lifetime->onTimeout.Add(this, &Projectile::Despawn);
}

void Projectile::OnDisable() {
    if (_health) _health->OnDeath.Remove(this, &Projectile::Despawn);
    if (lifetime) lifetime->onTimeout.Remove(this, &Projectile::Despawn);
}

// `Direction` and the rotation are not restored, so whoever spawns the copy has to set them.
void Projectile::Initialization() {
    Speed = _initialSpeed;
    ProjectileIsFacingRight = _facingRightInitially;
    if (_spriteRenderer) _spriteRenderer->flipX = _initialFlipX;
    GetTransform().SetLocalScale(_initialLocalScale);
    if (!_cachedRigidbody2D) _cachedRigidbody2D = GetComponent<Rigidbody2D>();
    lifetime->Initialize();
}

Routine Projectile::InitialInvulnerability() {
    if (_damageOnTouch) co_await Seconds(InitialInvulnerabilityDuration);
}

void Projectile::Movement() {
    // The velocity uses the speed from before this step's acceleration. With a speed of 10, an
    // acceleration of 50 and a step of 0.02, the first step flies at 10 and the second at 11.
    _movement = Direction * Speed;
    Speed += Acceleration * Time::FixedDelta();
    _cachedRigidbody2D->SetVelocity(_movement);
}

void Projectile::Despawn() {
    poolable->TriggerDespawnEvent();
    if (isDespawnSe) KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_ENEMY_BURST);
}

void Projectile::FlyAlong(Vector3 direction) {
    // The direction is not normalised, so its length scales the velocity.
    Direction = direction;
    GetTransform().SetRotation(Quaternion::FromTo(Vector3::Right, direction));
}

void Projectile::SetDirection(Vector3 newDirection, Quaternion newRotation, bool spawnerIsFacingRight) {
    if (DirectionCanBeChangedBySpawner) Direction = newDirection;
    if (ProjectileIsFacingRight != spawnerIsFacingRight) Flip();
    if (FaceDirection) GetTransform().SetRotation(newRotation);
}

void Projectile::Flip() {
    if (_spriteRenderer) {
        _spriteRenderer->flipX = !_spriteRenderer->flipX;
    } else {
        // With the default `FlipValue`, a scale of (2, 2, 1) becomes (-2, 2, 1).
        GetTransform().SetLocalScale(GetTransform().LocalScale() * FlipValue);
    }
}

void Projectile::SetOwner(SceneObject* newOwner) {
    _owner = newOwner;
    // Looked up afresh: a copy of an inactive template has not been created yet.
    DamageOnTouch* damage = GetComponent<DamageOnTouch>();
    if (!damage) return;
    damage->Owner = newOwner;
    // `DamageOwner` is read only at this moment, so it must be set before the owner is.
    if (!DamageOwner) damage->IgnoreObject(newOwner);
}

}  // namespace kelbot
