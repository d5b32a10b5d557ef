#pragma once

#include "util/prelude.hpp"

namespace engine {
class Animator;
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace kelbot {

class AutoRespawn;
class Character;
class HealthBar;
class VantorController;

/// Hit points, and the hit, death and revive events that follow from them.
class Health : public Component {
public:
    static void Describe(Type<Health>& type);

    bool Invulnerable() const { return InvulnerableByKnockback || InvulnerableByExternal || InvulnerableAlways; }
    bool IsDamage() const { return CurrentHealth < MaximumHealth; }
    /// Whether an attacker holds the one-hit lock.
    bool IsInstigator() const { return m_instigator != nullptr; }

    /// After a one-hit damage every other one is ignored, until its instigator is inactive or gone.
    virtual void Damage(int damage, SceneObject* instigator, float flickerDuration, float invincibilityDuration,
                        bool isOneHit = false);
    /// Leaves `CurrentHealth` as it is.
    virtual void Kill();
    /// Ends at `InitialHealth`.
    virtual void Revive();
    /// Despite the name it only deactivates, and only with `DestroyOnDeath`.
    virtual void DestroyObject();
    /// Heals.
    virtual void GetHealth(int health, SceneObject* instigator);
    virtual void ResetHealthToMaxHealth();
    virtual void UpdateHealthBar(bool show);
    virtual void DamageDisabled() { InvulnerableByKnockback = true; }
    virtual void DamageEnabled() { InvulnerableByKnockback = false; }
    virtual Routine DamageEnabled(float delay);

    /// Takes this one's damage in its place, scaled by `damageScale`.
    Ref<Health> healthOverride;
    float damageScale = 1;
    bool overrideInitialHealth = false;
    int InitialHealth = 10;
    int MaximumHealth = 10;
    int CurrentHealth = 0;

    Ref<SceneObject> DamageEffect;
    Asset<AudioClip> DamageSfx;
    bool FlickerSpriteOnHit = false;
    bool ImmuneToKnockback = false;

    Ref<SceneObject> DeathEffect;
    bool DestroyOnDeath = false;
    float DelayBeforeDestruction = 0;
    bool CollisionsOffOnDeath = false;
    int PointsWhenDestroyed = 0;
    bool VibrateOnDeath = false;
    bool RespawnAtInitialLocation = false;
    /// The velocity that a controller is given at death, unless it is zero.
    Vector2 DeathForce{0, 10};
    bool ResetForcesOnDeath = false;
    bool debugLogDamage = false;

    /// Set for a while after a hit, and by `Kill`.
    bool InvulnerableByKnockback = false;
    bool InvulnerableByExternal = false;
    bool InvulnerableAlways = false;

    /// Both hit events come before `CurrentHealth` is clamped, so it may be negative in them.
    Event<SceneObject*> OnHitDetail;
    Event<> OnHit;
    Event<> OnRevive;
    Event<> OnDeath;

protected:
    void OnStart() override;
    void OnEnable() override;

    virtual void Initialization();
    virtual void InitializeSpriteColor();
    virtual void ResetSpriteColor();
    virtual void PlayHitSfx() {}
    /// Releases the one-hit lock when its holder has gone.
    virtual Routine DamageInstigator();

    Vector3 _initialPosition;
    Color _initialColor = Color::White;
    Color _flickerColor{1, 20 / 255.f, 20 / 255.f};
    Ref<SpriteRenderer> _renderer;
    Ref<Character> _character;
    Ref<VantorController> _controller;
    Ref<HealthBar> _healthBar;
    Ref<Collider2D> _collider2D;
    bool _initialized = false;
    Ref<AutoRespawn> _autoRespawn;
    Ref<Animator> _animator;
    Ref<SceneObject> m_instigator;

private:
    bool OverridesFormCycle() const;
    void ShowHit(float flickerDuration);
    void ApplyDeathToController();
    void RestoreInitialHealth();
    /// A listener may have deactivated the object, which then runs no routines.
    void StartIfActive(Routine routine);
    Routine Flicker(float duration);
};

}  // namespace kelbot
