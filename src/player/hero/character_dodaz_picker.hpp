#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "engine/animation/animator_name.hpp"
#include "player/hero/character_dodaz_abilitiy.hpp"

namespace kelbot {

class CharacterDodazPickupPointController;
class CharacterKelbotPickable;

/// The hero's side of lifting, carrying, aiming and throwing the robot.
class CharacterDodazPicker : public CharacterDodazAbilitiy {
public:
    enum class PickState { None, FreeHand, LiftUp, Lifting, LiftDown, DropDown, Throw };

    class PickStateMachine : public StateMachineUpdateFixedUpdate<PickState> {};

    class PickStateMachineOwner : public StateMachineOwnerUpdateFixedUpdate<PickState> {
    public:
        PickStateMachineOwner()
            : StateMachineOwnerUpdateFixedUpdate(std::make_unique<PickStateMachine>()),
              pickStateMachine(static_cast<PickStateMachine&>(*stateMachine)) {}

        bool IsState(PickState state) const { return pickStateMachine.CurrentStateID() == state; }

        PickStateMachine& pickStateMachine;
    };

    struct NameHash {
        static constexpr int Idle = AnimatorName("idle").hash;
        static constexpr int LiftUp = AnimatorName("lift_up").hash;
        static constexpr int LiftDown = AnimatorName("lift_down").hash;
    };

    static void Describe(Type<CharacterDodazPicker>& type);

    bool canPick() const;
    bool isPicking() const;
    void ChangeState(PickState state) { pickStateMachine.ChangeState(state); }
    void OnPickingUpInterupted() { doDrop = true; }
    void OnPickingDownInterupted() { doDrop = true; }

    void ProcessAbility() override { pickStateMachine.Update(); }
    void FixedProcessAbility() override;

    Ref<Transform> pickupAnchor;
    /// Points up when it is not turned.
    Ref<Transform> throwingGuideline;
    float catchableDistance = 1;
    /// A carried robot further than this from the anchor is dropped.
    float droppableDistance = 0.5f;
    float droppableSafeTime = 0.2f;
    float pickupStartTime = 0;
    /// Units per second.
    float throwingPower = 18.44f;
    /// Seconds from a throw to the next lift.
    float pickupIntervalTime = 5;
    float pickupIntervalRemain = 0;
    float liftingTime = 0;
    /// Degrees anticlockwise from straight up to the opposite of the throw.
    float throwingAngle = 0;
    // Requests. Each stays set until the state that consumes it runs.
    bool doPick = false;
    bool doUnpick = false;
    bool doThrow = false;
    bool doDrop = false;
    bool droppable = true;
    Ref<CharacterDodazPickupPointController> pickupCtrl;
    PickStateMachineOwner pickStateMachine;

protected:
    void OnEnable() override;
    void HandleInput() override;

private:
    PickState CurrentState() const { return pickStateMachine.GetCurrentStateID(); }
    /// Null when the hero, the robot or its ability is missing.
    CharacterKelbotPickable* Pickable() const;
    Vector2 RobotPosition() const;
    void Release();

    void RequestThrow();
    void Aim(Vector2 stick);
    void SetThrowingGuidelineAngle(float angle);

    void RegisterStates();
    void FreeHands() { ChangeState(PickState::FreeHand); }
    void LowerArms();
    void UpdateFreeHand();
    void EnterLiftUp();
    void StepLiftUp();
    void ExitLiftUp() { droppable = true; }
    void EnterLifting();
    void StepLifting();
    void ExitLifting() { throwingGuideline->GetObject().SetActive(false); }
    void EnterLiftDown();
    void ExitLiftDown();
    void StepDropDown();
    void StepThrow();

    bool statesRegistered = false;
};

}  // namespace kelbot
