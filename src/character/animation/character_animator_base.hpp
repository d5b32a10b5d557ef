/*
 * Holds a character's animator reference together with the hashed names used to address its
 * parameters and states. Subclasses pick a constant from one of the two tables and pass it to the
 * animator, so the name strings are written in one place. The full animator header is needed here,
 * because the constants call Animator::Hash and the inline methods dereference the reference.
 */
#pragma once

#include "character/actor/character_ability.hpp"
#include "character/animation/character_animator_interfaces.hpp"
#include "engine/animation/animator.hpp"

namespace kelbot {

/// The ability that owns a character's animator, and the names that all characters' animators share. A subclass
/// writes its parameters in its own late pass.
class CharacterAnimatorBase : public CharacterAbility, public ICharacterAnimator {
public:
    // Names of animator parameters, as opposed to states. The quoted text is what gets hashed and
    // has to match the parameter's name in the animator; the constant's own name has no effect.
    // SPEED_X, for example, addresses "MoveX". Renaming a constant therefore changes nothing in
    // the animator, while editing its text makes it address another parameter.
    struct ParameterHash {
        static constexpr auto IS_GROUNDED = Animator::Hash("IsGrounded");
        static constexpr auto SPEED_X = Animator::Hash("MoveX");
        static constexpr auto SPEED_Y = Animator::Hash("MoveY");
        static constexpr auto DAMAGE = Animator::Hash("Damage");
        static constexpr auto JUMP = Animator::Hash("Jump");
        static constexpr auto JUMP_PRE = Animator::Hash("JumpPre");
        static constexpr auto JUMP_IN = Animator::Hash("JumpIn");
        static constexpr auto JUMP_POST = Animator::Hash("JumpPost");
        static constexpr auto IS_STUN = Animator::Hash("IsStun");
        static constexpr auto IS_STALKING = Animator::Hash("IsStalking");
        static constexpr auto PRE_ATTACK = Animator::Hash("PreAttack");
        static constexpr auto ATTACK = Animator::Hash("Attack");
        static constexpr auto ATTENTION = Animator::Hash("Attention");
        static constexpr auto IS_RESPAWN = Animator::Hash("IsRespawn");
        static constexpr auto RESPAWN = Animator::Hash("Respawn");
        static constexpr auto DESPAWN = Animator::Hash("Despawn");
        static constexpr auto IS_WAIT = Animator::Hash("IsWait");
        static constexpr auto DEATH = Animator::Hash("Death");
        static constexpr auto OPEN_WEAK_POINT = Animator::Hash("OpenWeakPoint");
        static constexpr auto APPEARE = Animator::Hash("Appeare");
    };

    // Names of animator states. Several constants share a name with a parameter but hash a
    // different text: JUMP is "jump" here and "Jump" in ParameterHash. Always qualify them with
    // the right table, since a hash from the other one names something else.
    struct StateHash {
        static constexpr auto WAIT = Animator::Hash("wait");
        static constexpr auto JUMP = Animator::Hash("jump");
        static constexpr auto DAMAGE = Animator::Hash("damage");
        static constexpr auto DEATH = Animator::Hash("death");
        static constexpr auto JUMP_PRE = Animator::Hash("jump_pre");
        static constexpr auto JUMP_IN = Animator::Hash("jump_in");
        static constexpr auto JUMP_LOOP = Animator::Hash("jump_loop");
        static constexpr auto JUMP_OUT = Animator::Hash("jump_out");
        static constexpr auto LANDING = Animator::Hash("landing");
        static constexpr auto FACE_RIGHT = Animator::Hash("face_right");
        static constexpr auto FACE_LEFT = Animator::Hash("face_left");
        static constexpr auto TURN_RIGHT = Animator::Hash("turn_right");
        static constexpr auto TURN_LEFT = Animator::Hash("turn_left");
        static constexpr auto TURN = Animator::Hash("turn");
        static constexpr auto MOVE_RIGHT = Animator::Hash("move_right");
        static constexpr auto MOVE_LEFT = Animator::Hash("move_left");
        static constexpr auto STUN = Animator::Hash("stun");
        static constexpr auto ATTENTION = Animator::Hash("attention");
        static constexpr auto DESPAWN = Animator::Hash("despawn");
        static constexpr auto SPAWN = Animator::Hash("spawn");
        static constexpr auto PRE_ATTACK = Animator::Hash("pre_attack");
        static constexpr auto ATTACK = Animator::Hash("attack");
        static constexpr auto POST_ATTACK = Animator::Hash("post_attack");
        static constexpr auto WEAK_POINT_OPEN = Animator::Hash("weak_point_open");
        static constexpr auto WEAK_POINT_LOOP = Animator::Hash("weak_point_loop");
        static constexpr auto WEAK_POINT_CLOSE = Animator::Hash("weak_point_close");
        static constexpr auto WAIT_PRE_APPEARE = Animator::Hash("wait_pre_appeare");
        static constexpr auto APPEARE = Animator::Hash("appeare");
        static constexpr auto WAIT_POST_APPEARE = Animator::Hash("wait_post_appeare");

        // Groups for testing a state against either of two hashes. They must stay below the
        // constants they list, because a static member's initializer can use only members declared
        // before it.
        static constexpr std::array FACE_ANY{FACE_RIGHT, FACE_LEFT};
        static constexpr std::array TURN_ANY{TURN_RIGHT, TURN_LEFT};
        // Covers both the settled pose and the turn that leads to it, for callers to whom a turn
        // under way already counts as facing that side.
        static constexpr std::array FACE_OR_TURN_RIGHT{FACE_RIGHT, TURN_RIGHT};
        static constexpr std::array FACE_OR_TURN_LEFT{FACE_LEFT, TURN_LEFT};
    };

    static void Describe(Type<CharacterAnimatorBase>& type);

    /// Lets the parameters and triggers just set take effect at once.
    void UpdateAnimator() override { animator->Update(0); }
    // The value goes to the animator unscaled and unclamped, sign included.
    void SetParameterMoveX(float moveX) override;
    void SetParameterMoveY(float moveY) override;
    void SetParameterIsGrounded(bool isGrounded) override;
    // Switches only the animator component, not this ability, whose setters still write to the
    // animator while it is off.
    void EnableAnimator() { animator->SetEnabled(true); }
    void DisableAnimator() { animator->SetEnabled(false); }

    // The methods above dereference this without a check, so it has to be assigned before any of
    // them is called.
    Ref<Animator> animator;
};

}  // namespace kelbot
