/*
 * Gives walking enemies one set of calls to start wait, turn and damage animations and to ask what
 * is playing. Body states are looked up on the base layer and turning or facing on the face layer,
 * so an enemy can turn while its body does something else. The queries all go through IsPlaying,
 * which reads the animator afresh and keeps no state here.
 */
#pragma once

#include "character/animation/character_animator_base.hpp"
#include "core/contracts/face.hpp"

namespace kelbot {

/// What the animators of the graph-driven walkers share: a body layer, and a second one that turns and faces.
class WalkingEnemyAnimator : public CharacterAnimatorBase,
                             public ICharacterAnimatorWaitable,
                             public ICharacterAnimatorTurnable,
                             public ICharacterAnimatorDamagable {
public:
    static constexpr int BASE_LAYER_INDEX = 0;
    static constexpr int FACE_LAYER_INDEX = 1;

    static void Describe(Type<WalkingEnemyAnimator>& type);

    void PlayWait() override { animator->Play(StateHash::WAIT); }
    bool IsPlayingWait() const { return IsPlaying(StateHash::WAIT, BASE_LAYER_INDEX); }

    bool IsTurning() const override { return IsTurningTo(Face::Right) || IsTurningTo(Face::Left); }
    bool IsTurningTo(Face faceTo) const override { return IsPlaying(TurnState(faceTo), FACE_LAYER_INDEX); }
    bool IsFacingTo(Face faceTo) const override { return IsPlaying(FaceState(faceTo), FACE_LAYER_INDEX); }
    bool IsFacingOrTurningTo(Face faceTo) const override { return IsFacingTo(faceTo) || IsTurningTo(faceTo); }

    // Jumps straight to the damage state, whereas TriggerDamage leaves it to the animator's
    // transitions when the state is entered.
    void PlayDamage() override { animator->Play(StateHash::DAMAGE); }
    void TriggerDamage() override { animator->SetTrigger(ParameterHash::DAMAGE); }

protected:
    // A face other than Right is treated as left, here and in FaceState.
    static AnimatorName TurnState(Face face) {
        return face == Face::Right ? StateHash::TURN_RIGHT : StateHash::TURN_LEFT;
    }
    static AnimatorName FaceState(Face face) {
        return face == Face::Right ? StateHash::FACE_RIGHT : StateHash::FACE_LEFT;
    }

    // Looks at the layer's current state alone; a state that is still being blended in does not
    // count yet.
    bool IsPlaying(AnimatorName state, int layer) const { return animator->CurrentState(layer).IsName(state); }
    void SetMovementParameters(float moveX, const VantorControllerPhysics2D& controller);
};

}  // namespace kelbot
