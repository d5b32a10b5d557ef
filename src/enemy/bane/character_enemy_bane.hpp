#pragma once

#include "core/contracts/commandable.hpp"
#include "enemy/base/character_enemy.hpp"
#include "enemy/base/enemy_damage_flash.hpp"
#include "enemy/base/hero_sighting.hpp"
#include "enemy/base/walking_enemy_animator.hpp"

namespace kelbot {

class CharacterAnimatorEnemyBane;
class CharacterEnemyBaneSettings;
class CharacterPhisics2DJump;
class CharacterPhysics2DHorizontalMovement;

/// The jumping stalker. Its graph decides; this gives the graph its sightings and a jump in two phases.
class CharacterEnemyBane : public CharacterEnemyAbility,
                           public ICharacterEnemyPhasedJump,
                           public HeroSighting,
                           public EnemyDamageFlash {
public:
    static void Describe(Type<CharacterEnemyBane>& type);

    void Initialization() override;
    void EarlyFixedProcessAbility() override;

    void TriggerJumpPrepare() override;
    void TriggerJumpIn() override;
    bool IsPlayingJumpPrepare() override;
    bool IsPlayingJumpIn() override;

    Ref<CharacterEnemyBaneSettings> settings;
    Ref<VantorControllerPhysics2D> vantorControllerPhysics2D;
    Ref<CharacterPhysics2DHorizontalMovement> horizontalMovement;
    Ref<CharacterPhisics2DJump> jump;
    Ref<CharacterAnimatorEnemyBane> baneAnimator;

protected:
    void OnHit() override;
    void OnDeath() override;
};

/// Only `jumpInterval` and `stalkingTimeout` take effect. The rest records what the bound components were tuned to.
class CharacterEnemyBaneSettings : public Component {
public:
    struct Bindings {
        static void Describe(Type<Bindings>& type);

        Ref<Health> health;
        Ref<CharacterPhisics2DJump> jump;
        Ref<CharacterPhysics2DHorizontalMovement> horizontalMovement;
        Ref<CharacterEnemyBane> bane;
        Ref<VantorControllerPhysics2D> vantorController;
    };

    static void Describe(Type<CharacterEnemyBaneSettings>& type);

    /// Adds the variables that are missing.
    void SyncBlackboardSettings(Blackboard& blackboard) const;

    int health = 4;
    float targetJumpHeight = 1.75f;
    float adjustedJumpVerticalHeight = 0;
    float targetHorizontalJumpDistance = 10;
    float adjustedHorizontalMovementWalkSpeed = 10;
    /// Seconds between jumps.
    float jumpInterval = 0;
    /// Seconds without a sighting after which the chase is given up.
    float stalkingTimeout = 10;
    Bindings bindings;
};

class CharacterAnimatorEnemyBane : public WalkingEnemyAnimator, public ICharacterAnimatorJumpable {
public:
    static void Describe(Type<CharacterAnimatorEnemyBane>& type);

    void LateProcessAbility() override;

    void PlayJump() override { animator->Play(StateHash::JUMP); }
    void PlayTurn(Face faceTo) override { animator->Play(TurnState(faceTo)); }
    /// These two make their state current inside the call.
    void TriggerJumpPre();
    void TriggerJumpIn();
    bool IsPlayingJumpPre() const;
    bool IsPlayingJumpIn() const { return IsPlaying(StateHash::JUMP_IN, BASE_LAYER_INDEX); }
    bool IsPlayingJumpLoop() const { return IsPlaying(StateHash::JUMP_LOOP, BASE_LAYER_INDEX); }
    bool IsPlayingJumpOut() const { return IsPlaying(StateHash::JUMP_OUT, BASE_LAYER_INDEX); }

    Ref<CharacterEnemyBane> bane;

protected:
    void OnHit() override { TriggerDamage(); }
};

}  // namespace kelbot
