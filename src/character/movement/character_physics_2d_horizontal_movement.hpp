#pragma once

#include "character/actor/character_ability.hpp"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace kelbot {

/// Walks: steers the body's horizontal velocity toward the input's speed. An input of exactly 0 leaves the body to
/// its friction and drag, while one inside the dead zone brakes it.
class CharacterPhysics2DHorizontalMovement : public CharacterAbility {
public:
    static void Describe(Type<CharacterPhysics2DHorizontalMovement>& type);

    void Initialization() override;
    void FixedProcessAbility() override { HandleHorizontalMovement(); }
    void UpdateAnimator() override;

    float MovementSpeed() const { return movementSpeed; }
    void SetMovementSpeed(float speed) { movementSpeed = speed; }
    virtual void ResetHorizontalSpeed() { movementSpeed = WalkSpeed; }
    bool MovementForbidden() const { return movementForbidden; }
    void SetMovementForbidden(bool forbidden) { movementForbidden = forbidden; }

    virtual void SetHorizontalMove(float value) { _horizontalMovement = value; }
    float GetHorizontalMove() const { return _horizontalMovement; }
    /// The last target speed.
    float HorizontalMovementForce() const { return _horizontalMovementForce; }

    // What the last fixed step tried to do.
    bool IsStop() const { return _normalizedHorizontalSpeed == 0; }
    bool IsMovingRight() const { return _normalizedHorizontalSpeed > 0; }
    bool IsMovingLeft() const { return _normalizedHorizontalSpeed < 0; }
    bool WasMovedRight() const { return lastMovedRight; }
    bool WasMovedLeft() const { return !lastMovedRight; }

    // What the input asks for now.
    bool WantToMoveRight() const { return _horizontalMovement >= InputThreshold; }
    bool WantToMoveLeft() const { return _horizontalMovement <= -InputThreshold; }
    bool WantToStop() const { return std::abs(_horizontalMovement) < InputThreshold; }

    /// Units per second.
    float WalkSpeed = 6;
    float MovementSpeedMultiplier = 1;
    bool autoFaceForward = true;
    bool InstantAcceleration = false;
    /// Units per second squared.
    float accelaration = 100;
    float InputThreshold = 0.1f;
    Ref<ParticleSystem> TouchTheGroundEffect;
    Asset<AudioClip> TouchTheGroundSfx;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void InitializeAnimatorParameters() override;
    void HandleInput() override;

    virtual void HandleHorizontalMovement();
    virtual void CheckJustGotGrounded();
    /// The body has its own friction, so the controller adds none.
    virtual float HandleFriction(float force) { return force; }
    virtual void PlayTouchTheGroundSfx() { PlayOnce(TouchTheGroundSfx); }
    virtual void OnRevive() { Initialization(); }

    float _horizontalMovement = 0;
    float _horizontalMovementForce = 0;
    float _normalizedHorizontalSpeed = 0;
    bool lastMovedRight = true;

private:
    void UpdateLoopSound();
    void ApplyDeadZone();
    void UpdateMovementState();
    float TargetSpeed() const;

    float movementSpeed = 6;
    bool movementForbidden = false;
};

}  // namespace kelbot
