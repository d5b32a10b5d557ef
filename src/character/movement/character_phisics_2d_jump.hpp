#pragma once

#include "character/actor/character_ability.hpp"

namespace kelbot {

class CharacterButtonActivation;

/// Jumps to a set height, a set number of times between landings. Letting go of the button never shortens a jump.
class CharacterPhisics2DJump : public CharacterAbility {
public:
    enum class JumpBehavior {
        /// The first jump only: the remaining ones are allowed in the air.
        CanJumpOnGround = 0,
        CanJumpAnywhere = 2,
        CantJump = 3,
        CanJumpAnywhereAnyNumberOfTimes = 4,
    };

    static void Describe(Type<CharacterPhisics2DJump>& type);

    std::string HelpBoxText() const override { return "Makes the character jump to a set height."; }
    void Initialization() override;
    void FixedProcessAbility() override;
    void UpdateAnimator() override;
    void Reset() override;

    bool JumpAuthorized() const;
    /// From a jump until this ability's next fixed pass.
    bool JumpHappenedThisFrame() const { return jumpHappenedThisFrame; }
    bool JumpHappendThisFixedTime() const { return Time::Fixed() == _lastJumpHappenedFixedTime; }
    bool CanJumpStop() const { return canJumpStop; }
    void SetCanJumpStop(bool value) { canJumpStop = value; }

    virtual bool EvaluateJumpTimeWindow() const;
    virtual bool EvaluateJumpConditions() const;
    virtual void JumpStart();
    void TryJump() { JumpStart(); }
    void ForceJump() {}
    /// The rigid-body controller never says what it stands on, so there is no platform to leave.
    virtual bool JumpDownFromOneWayPlatform() { return false; }
    virtual void JumpFromMovingPlatform() {}
    virtual void JumpStop();
    virtual void ResetNumberOfJumps() { NumberOfJumpsLeft = NumberOfJumps; }
    virtual void SetJumpFlags();
    virtual void UpdateController();
    virtual void SetNumberOfJumpsLeft(int count) { NumberOfJumpsLeft = count; }
    virtual void ResetJumpButtonReleased() { _jumpButtonReleased = false; }

    float JumpHeight = 3.025f;
    int NumberOfJumps = 3;
    JumpBehavior JumpRestrictions = JumpBehavior::CanJumpAnywhere;
    /// Seconds after leaving the ground in which a jump still counts as from the ground.
    float JumpTimeWindow = 0;
    bool ResetCameraOffsetOnJump = false;
    bool JumpIsProportionalToThePressTime = true;
    float JumpMinimumAirTime = 0.1f;
    float JumpReleaseForceFactor = 2;
    float OneWayPlatformsJumpCollisionOffDuration = 0.3f;
    float MovingPlatformsJumpCollisionOffDuration = 0.05f;
    /// The ground sensor still touches just after take-off; for this many seconds that refills no jumps.
    float minimumReGroundedTime = 0.2f;
    int NumberOfJumpsLeft = 0;
    Event<> onJumpHappened;

protected:
    void InitializeAnimatorParameters() override;
    void HandleInput() override;

    float _jumpButtonPressTime = 0;
    bool _jumpButtonPressed = false;
    bool _jumpButtonReleased = false;
    bool _doubleJumping = false;
    Ref<CharacterButtonActivation> _characterButtonActivation;
    int _initialNumberOfJumps = 0;
    float _lastTimeGrounded = 0;
    float _lastJumpHappenedFixedTime = 0;

private:
    bool IsInJumpState() const;
    bool IsOnOneWayPlatform() const;

    bool jumpHappenedThisFrame = false;
    bool canJumpStop = true;
};

using JumpBehavior = CharacterPhisics2DJump::JumpBehavior;

}  // namespace kelbot
