#pragma once

#include "character/animation/character_animator_base.hpp"

namespace kelbot {

class CharacterEnemyBoss00;

/// The boss's animator: the body's motions on one layer, facing and turning on another.
class CharacterAnimatorBoss00 : public CharacterAnimatorBase,
                                public ICharacterAnimatorTurnable,
                                public ICharacterAnimatorDamagable {
public:
    static constexpr int BASE_LAYER_INDEX = 0;
    static constexpr int FACE_LAYER_INDEX = 1;
    static constexpr std::array AppeareKindStateHashes{StateHash::WAIT_PRE_APPEARE, StateHash::APPEARE,
                                                       StateHash::WAIT_POST_APPEARE};

    static void Describe(Type<CharacterAnimatorBoss00>& type);

    void LateFixedProcessAbility() override;

    /// Also while it is on its way into the wait.
    bool IsPlayingWait() const;

    /// The wind-up plays when this returns.
    void TriggerPreAttack() { TriggerNow(ParameterHash::PRE_ATTACK); }
    void TriggerAttack() { animator->SetTrigger(ParameterHash::ATTACK); }
    bool IsPlayingPreAttack() const { return IsPlaying(StateHash::PRE_ATTACK); }
    bool IsPlayingAttack() const { return IsPlaying(StateHash::ATTACK); }
    bool IsPlayingPostAttack() const { return IsPlaying(StateHash::POST_ATTACK); }

    /// Each of these two plays its sound, and its state plays when it returns.
    void TriggerPreJump();
    void TriggerPostJump();
    bool IsPlayingPreJump() const { return IsPlaying(StateHash::JUMP_PRE); }
    bool IsPlayingPostJump() const { return IsPlaying(StateHash::LANDING); }

    void PlayTurn(Face faceTo) override;
    void PlayTurnImmediate(Face faceTo);
    bool IsTurning() const override { return IsTurningTo(Face::Left) || IsTurningTo(Face::Right); }
    bool IsTurningTo(Face faceTo) const override;
    bool IsFacingTo(Face faceTo) const override;
    bool IsFacingOrTurningTo(Face faceTo) const override { return IsFacingTo(faceTo) || IsTurningTo(faceTo); }

    void PlayDamage() override { animator->Play(StateHash::DAMAGE, BASE_LAYER_INDEX); }
    void TriggerDamage() override { animator->SetTrigger(ParameterHash::DAMAGE); }
    bool IsPlayingDamage() const { return IsPlaying(StateHash::DAMAGE); }
    void TriggerDeath();
    void PlayDeath() { animator->Play(StateHash::DEATH, BASE_LAYER_INDEX); }

    void SetParameterOpenWeakPoint(bool open) { animator->SetBool(ParameterHash::OPEN_WEAK_POINT, open); }
    bool IsPlayingWeakPointOpen() const { return IsPlaying(StateHash::WEAK_POINT_OPEN); }
    bool IsPlayingWeakPointLoop() const { return IsPlaying(StateHash::WEAK_POINT_LOOP); }
    bool IsPlayingWeakPointClose() const { return IsPlaying(StateHash::WEAK_POINT_CLOSE); }

    void SetTriggerAppeare();
    /// True from the trigger on, although the animator takes it only with the next frame.
    bool IsPlayingAppeare() const;

    Ref<CharacterEnemyBoss00> boss;

private:
    void TriggerNow(AnimatorName trigger);
    bool IsPlaying(AnimatorName state, int layer = BASE_LAYER_INDEX) const;

    bool justTriggeredAppeare = false;
};

/// Sits beside the boss's animator, and passes on the event of its attack.
class CharacterAnimatorBoss00Event : public Component {
public:
    static void Describe(Type<CharacterAnimatorBoss00Event>& type);

    void OnAttack() { onAttackFire(); }

    Event<> onAttackFire;
};

}  // namespace kelbot
