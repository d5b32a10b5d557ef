/*
 * Declares what a character's animator can be asked to do, split into small interfaces so that a
 * caller can depend on a single capability.
 */
#pragma once

#include "core/contracts/face.hpp"

namespace kelbot {

// The movement and grounded setters that CharacterAnimatorBase implements for its subclasses.
class ICharacterAnimator {
public:
    // Virtual, here and in the interfaces below, so that deleting through an interface pointer
    // destroys the whole object.
    virtual ~ICharacterAnimator() = default;
    virtual void SetParameterMoveX(float speed) = 0;
    virtual void SetParameterMoveY(float speed) = 0;
    virtual void SetParameterIsGrounded(bool isGrounded) = 0;
};

// A character's animator implements those of the following for which it has animations.

class ICharacterAnimatorWaitable {
public:
    virtual ~ICharacterAnimatorWaitable() = default;
    virtual void PlayWait() = 0;
};

class ICharacterAnimatorMovableHorizontal {
public:
    virtual ~ICharacterAnimatorMovableHorizontal() = default;
    virtual void PlayMoveHorizontal(float moveX) = 0;
};

class ICharacterAnimatorJumpable {
public:
    virtual ~ICharacterAnimatorJumpable() = default;
    virtual void PlayJump() = 0;
};

// Besides starting a turn, an implementer answers for its progress: turning at all, turning to a
// side, settled on a side, or either of the last two.
class ICharacterAnimatorTurnable {
public:
    virtual ~ICharacterAnimatorTurnable() = default;
    virtual void PlayTurn(Face faceTo) = 0;
    virtual bool IsTurning() const = 0;
    virtual bool IsTurningTo(Face faceTo) const = 0;
    virtual bool IsFacingTo(Face faceTo) const = 0;
    virtual bool IsFacingOrTurningTo(Face faceTo) const = 0;
};

class ICharacterAnimatorDamagable {
public:
    virtual ~ICharacterAnimatorDamagable() = default;
    virtual void PlayDamage() = 0;
    virtual void TriggerDamage() = 0;
};

// Stun has both a direct play call and a flag that can be held and cleared.
class ICharacterAnimatorStunnable {
public:
    virtual ~ICharacterAnimatorStunnable() = default;
    virtual void PlayStun() = 0;
    virtual void SetParameterIsStun(bool isStun) = 0;
};

}  // namespace kelbot
