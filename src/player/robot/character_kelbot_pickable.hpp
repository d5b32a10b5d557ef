#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "player/robot/character_kelbot_abilitiy.hpp"

namespace kelbot {

class CharacterDodazPicker;

/// The robot's side of being lifted and thrown.
class CharacterKelbotPickable : public CharacterKelbotAbilitiy {
public:
    enum class StateID { None, Lifted, Ball };

    class PickableStateMachine : public StateMachine<StateID> {};

    class PickableStateMachineOwner : public StateMachineOwner<StateID, PickableStateMachine> {
    public:
        PickableStateMachine& pickableStateMachine = *stateMachine;
    };

    static void Describe(Type<CharacterKelbotPickable>& type);

    bool IsNone() const { return CurrentState() == StateID::None; }
    bool IsLifted() const { return CurrentState() == StateID::Lifted; }
    bool IsBall() const { return CurrentState() == StateID::Ball; }

    void Pickuped(CharacterDodazPicker* picker);
    void Unpicked() { LeaveCarrier(StateID::None); }
    /// The velocity is added to what the robot has.
    void Thrown(Vector2 velocity);

    void Initialization() override;
    void FixedProcessAbility() override { stateMachineOwner.Execute(); }

    Ref<CharacterDodazPicker> _picker;
    Ref<Transform> pickerTransform;
    /// The share of the way to the carrier's anchor that one fixed step covers.
    float springStrength = 0.1f;
    PickableStateMachineOwner stateMachineOwner;

private:
    StateID CurrentState() const { return stateMachineOwner.pickableStateMachine.CurrentStateID(); }
    void LeaveCarrier(StateID next);
    void ExecuteLifted();
    void EnterBall();
    void ExecuteBall();
};

}  // namespace kelbot
