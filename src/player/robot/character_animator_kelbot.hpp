/*
 * Answers the waiting, moving, jumping and turning interfaces by playing animator states, and the
 * questions about facing by reading the face layer, while the late step keeps the parameters
 * current.
 */
#pragma once

#include "character/animation/character_animator_base.hpp"

namespace kelbot {

class CharacterKelbot;

/// Writes the robot's animator parameters, and plays his states for the graph.
class CharacterAnimatorKelbot : public CharacterAnimatorBase,
                                public ICharacterAnimatorWaitable,
                                public ICharacterAnimatorMovableHorizontal,
                                public ICharacterAnimatorJumpable,
                                public ICharacterAnimatorTurnable {
public:
    static constexpr int BASE_LAYER_INDEX = 0;
    // Must match the position of the face layer in the animator, since the turning and facing
    // tests read the state at this index.
    static constexpr int FACE_LAYER_INDEX = 1;

    static void Describe(Type<CharacterAnimatorKelbot>& type);

    void PlayWait() override { animator->Play(StateHash::WAIT); }
    void PlayJump() override { animator->Play(StateHash::JUMP); }
    void PlayMoveHorizontal(float moveX) override;
    void PlayTurn(Face faceTo) override;
    bool IsTurning() const override { return IsTurningTo(Face::Right) || IsTurningTo(Face::Left); }
    bool IsTurningTo(Face faceTo) const override;
    bool IsFacingTo(Face faceTo) const override;
    // A turn still in progress already counts as facing that way.
    bool IsFacingOrTurningTo(Face faceTo) const override { return IsFacingTo(faceTo) || IsTurningTo(faceTo); }

    void LateProcessAbility() override;

    // Must be set before the first late step, which uses it without a null test.
    Ref<CharacterKelbot> kelbot;
};

}  // namespace kelbot
