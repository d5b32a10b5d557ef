/*
 * Keeps the hit points and runs the cycle of hit, death and revival. Damage either passes the hit
 * to healthOverride or subtracts it, raises the events and, at zero, goes on to Kill, which ends
 * in DestroyObject unless the character takes over. Revive undoes what death changed and refills
 * the points. InvulnerableByKnockback links these paths: hits and Kill set it, while a timed
 * routine or a refill clears it.
 */
#include "character/health/health.hpp"

#include "character/actor/character.hpp"
#include "character/controller/vantor_controller.hpp"
#include "character/health/auto_respawn.hpp"
#include "character/health/health_bar.hpp"
#include "character/level/gui_manager.hpp"
#include "core/events/framework_events.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/services/services.hpp"

namespace kelbot {

namespace {

constexpr float FlickerInterval = 0.05f;

SceneObject& SpawnAt(const SceneObject& effect, const Transform& place) {
    return Instantiate(effect, place.Position(), place.Rotation());
}

}  // namespace

ENGINE_TYPE(Health, Component) {
    type.FIELD(healthOverride).FIELD(damageScale).FIELD(overrideInitialHealth);
    type.FIELD(InitialHealth).FIELD(MaximumHealth).FIELD(CurrentHealth);
    type.FIELD(DamageEffect).FIELD(DamageSfx).FIELD(FlickerSpriteOnHit).FIELD(ImmuneToKnockback);
    type.FIELD(DeathEffect).FIELD(DestroyOnDeath).FIELD(DelayBeforeDestruction).FIELD(CollisionsOffOnDeath);
    type.FIELD(PointsWhenDestroyed).FIELD(VibrateOnDeath).FIELD(RespawnAtInitialLocation).FIELD(DeathForce);
    type.FIELD(ResetForcesOnDeath).FIELD(debugLogDamage).FIELD(_animator);
    type.FIELD(InvulnerableByKnockback).FIELD(InvulnerableByExternal).FIELD(InvulnerableAlways).READABLE(Invulnerable);
    type.OPERATION(Kill).OPERATION(Revive).OPERATION(ResetHealthToMaxHealth).OPERATION(DestroyObject);
}

void Health::OnStart() {
    Initialization();
    InitializeSpriteColor();
}

void Health::OnEnable() {
    // Deactivation ends the routine that would have released the lock.
    m_instigator = nullptr;
    // Also lifts the invulnerability, whose timed release ended with the deactivation too.
    RestoreInitialHealth();
}

void Health::Initialization() {
    _character = GetComponent<Character>();
    _renderer = GetComponent<SpriteRenderer>();
    _autoRespawn = GetComponent<AutoRespawn>();
    _controller = GetComponent<VantorController>();
    _healthBar = GetComponent<HealthBar>();
    _collider2D = GetComponent<Collider2D>();
    _initialPosition = GetTransform().Position();
    _initialized = true;
    RestoreInitialHealth();
}

void Health::RestoreInitialHealth() {
    CurrentHealth = InitialHealth;
    DamageEnabled();
    UpdateHealthBar(false);
}

// Kept apart from Initialization, which Revive repeats: a sample taken in the middle of a flicker
// would store the flicker colour as the original.
void Health::InitializeSpriteColor() {
    if (FlickerSpriteOnHit && _renderer) _initialColor = _renderer->OwnMaterial().GetColor(kTintProperty);
}

void Health::ResetSpriteColor() {
    if (_renderer) _renderer->OwnMaterial().SetColor(kTintProperty, _initialColor);
}

void Health::StartIfActive(Routine routine) {
    if (GetObject().IsAwake()) Start(std::move(routine));
}

// Walks the chain at two speeds: slow moves one link and fast two, so they meet if it loops. For A
// to B to A they start at A and B, then both stand on B, which returns true. An open chain runs
// out under fast and returns false.
bool Health::OverridesFormCycle() const {
    const Health* slow = this;
    for (const Health* fast = healthOverride; fast && fast->healthOverride;
         fast = fast->healthOverride->healthOverride) {
        if (fast == slow) return true;
        slow = slow->healthOverride;
    }
    return false;
}

void Health::Damage(int damage, SceneObject* instigator, float flickerDuration, float invincibilityDuration,
                    bool isOneHit) {
    // The lock is taken before the invulnerability test, so a one-hit attack holds it even when
    // its damage is then refused. The instigator must be stored before the routine starts, since
    // the routine ends once it finds none.
    if (isOneHit) {
        if (IsInstigator()) return;
        m_instigator = instigator;
        StartIfActive(DamageInstigator());
    }
    if (Invulnerable()) return;

    if (healthOverride) {
        if (OverridesFormCycle()) throw InvalidOperationError("the chain of healthOverride from " + Path() + " loops");
        if (healthOverride->IsInstigator()) return;
        // Rounds up, so a small hit is not lost: 3 at a scale of 0.5 is 1.5 and costs 2. A longer
        // chain rounds again at each link.
        const int scaled = Math::CeilToInt(damageScale * static_cast<float>(damage));
        healthOverride->Damage(scaled, instigator, flickerDuration, invincibilityDuration, false);
        return;
    }
    // The dead take no more hits. An object configured with 0 initial health is exempt, as it
    // starts at zero and would otherwise never react to a hit.
    if (CurrentHealth <= 0 && InitialHealth != 0) return;
    if (debugLogDamage) Log::Message("DAMAGE:" + ToText(damage), this);

    const int previousHealth = CurrentHealth;
    CurrentHealth -= damage;
    OnHit();
    OnHitDetail(instigator);
    CurrentHealth = std::max(CurrentHealth, 0);

    if (invincibilityDuration > 0) {
        DamageDisabled();
        StartIfActive(DamageEnabled(invincibilityDuration));
    }
    QFDamageTakenEvent::Trigger(_character, instigator, static_cast<float>(CurrentHealth), static_cast<float>(damage),
                                static_cast<float>(previousHealth));
    ShowHit(flickerDuration);

    // Tested after the listeners have run, so one that raised CurrentHealth above zero averts the
    // death.
    if (CurrentHealth > 0) return;
    CurrentHealth = 0;
    // A true result from OnPreDeath holds Kill back and leaves the health at 0.
    if (!_character || !_character->OnPreDeath()) Kill();
}

void Health::ShowHit(float flickerDuration) {
    if (_animator) _animator->SetTrigger("Damage");
    PlayHitSfx();
    if (DamageEffect) SpawnAt(*DamageEffect, GetTransform());
    if (FlickerSpriteOnHit && _renderer) StartIfActive(Flicker(flickerDuration));
    UpdateHealthBar(true);
}

void Health::Kill() {
    if (VibrateOnDeath) Services::Get().device->Vibrate();
    DamageDisabled();
    if (DeathEffect) SpawnAt(*DeathEffect, GetTransform()).GetTransform().SetLocalScale(GetTransform().LocalScale());
    if (PointsWhenDestroyed != 0) VantorEnginePointsEvent::Trigger(PointsMethods::Add, PointsWhenDestroyed);
    if (_animator) _animator->SetTrigger("Death");
    // Raised while the object has not yet been deactivated here, because listeners such as
    // FireEventOnDeath need it awake to start their routines.
    OnDeath();
    if (_controller) ApplyDeathToController();
    if (_character && _character->OnPostDeath()) return;

    if (DelayBeforeDestruction > 0) {
        CallAfter(DelayBeforeDestruction, [this] { DestroyObject(); });
    } else {
        DestroyObject();
    }
}

void Health::ApplyDeathToController() {
    if (CollisionsOffOnDeath) {
        _controller->CollisionsOff();
        if (_collider2D) _collider2D->SetEnabled(false);
    }
    _controller->ResetParameters();
    if (ResetForcesOnDeath) _controller->SetVelocity(Vector2::Zero);
    // Comes last and replaces the velocity, so the reset above lasts only when DeathForce is zero.
    if (DeathForce != Vector2::Zero) {
        _controller->GravityActive(true);
        _controller->SetVelocity(DeathForce);
    }
}

void Health::DestroyObject() {
    if (!DestroyOnDeath) return;
    if (_autoRespawn) {
        _autoRespawn->Kill();
    } else {
        GetObject().SetActive(false);
    }
}

void Health::Revive() {
    // Before OnStart no components or position are recorded, so there is nothing to restore yet.
    if (!_initialized) return;
    if (_collider2D) _collider2D->SetEnabled(true);
    if (_controller) {
        _controller->CollisionsOn();
        _controller->SetVelocity(Vector2::Zero);
        _controller->ResetParameters();
    }
    if (_character) _character->ConditionState.ChangeState(CharacterConditions::Normal);
    // Must precede Initialization, which records the current position as the initial one; in the
    // other order the place of death would become the starting point.
    if (RespawnAtInitialLocation) GetTransform().SetPosition(_initialPosition);
    Initialization();
    // Deactivation can cut a flicker short while the sprite is tinted.
    if (FlickerSpriteOnHit) ResetSpriteColor();
    UpdateHealthBar(false);
    OnRevive();
}

void Health::GetHealth(int health, SceneObject*) {
    // Adds in 64 bits so that a huge heal cannot overflow before the cap: 8 plus 5 with a maximum
    // of 10 gives 10.
    CurrentHealth = static_cast<int>(std::min<std::int64_t>(std::int64_t{CurrentHealth} + health, MaximumHealth));
    UpdateHealthBar(true);
}

void Health::ResetHealthToMaxHealth() {
    CurrentHealth = MaximumHealth;
    UpdateHealthBar(false);
}

void Health::UpdateHealthBar(bool show) {
    const auto current = static_cast<float>(CurrentHealth);
    const auto maximum = static_cast<float>(MaximumHealth);
    if (_healthBar) _healthBar->UpdateBar(current, 0, maximum, show);
    if (_character && _character->IsPlayer() && GUIManager::HasInstance()) {
        GUIManager::Instance()->UpdateHealthBar(current, 0, maximum, _character->PlayerID);
    }
}

Routine Health::DamageEnabled(float delay) {
    co_await Seconds(delay);
    InvulnerableByKnockback = false;
}

Routine Health::DamageInstigator() {
    while (m_instigator && m_instigator->ActiveInHierarchy()) co_await NextFrame();
    m_instigator = nullptr;
}

Routine Health::Flicker(float duration) {
    // The end is tested only between blinks of about 0.1 seconds, so a duration of 0.25 gives
    // three blinks and lasts about 0.3. Each pass restores the colour before the test, so a
    // finished flicker leaves no tint.
    const float end = Time::Now() + duration;
    while (_renderer && Time::Now() < end) {
        _renderer->OwnMaterial().SetColor(kTintProperty, _flickerColor);
        co_await Seconds(FlickerInterval);
        ResetSpriteColor();
        co_await Seconds(FlickerInterval);
    }
}

}  // namespace kelbot
