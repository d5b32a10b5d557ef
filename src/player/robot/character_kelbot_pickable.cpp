/*
 * Lets the hero's picker carry the robot and throw him, with a state machine of None, Lifted and
 * Ball. `Pickuped` stores the carrier's anchor, and `ExecuteLifted` then pulls the body towards it
 * by setting its velocity. `Thrown` lets go of the carrier and enters Ball, which starts the power
 * laser ball in `morphBall`. Ball lasts until `morphBall` is back in its walker state.
 */
#include "player/robot/character_kelbot_pickable.hpp"

#include "character/controller/vantor_controller_physics_2d.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "player/hero/character_dodaz_picker.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_morph_ball.hpp"

namespace kelbot {

namespace {

/// A throw starts this far back along its line, so that it does not start inside what the robot was held against.
constexpr float ThrowWindUp = 0.6f;

}  // namespace

ENGINE_ENUM(CharacterKelbotPickable::StateID, None, Lifted, Ball);

ENGINE_TYPE(CharacterKelbotPickable, CharacterKelbotAbilitiy) {
    type.FIELD(springStrength).Readable("state", &CharacterKelbotPickable::CurrentState).OPERATION(Unpicked);
}

void CharacterKelbotPickable::Initialization() {
    using StateMachineOwnerUtil::AddState;
    using Self = CharacterKelbotPickable;
    CharacterKelbotAbilitiy::Initialization();
    stateMachineOwner.Clear();
    AddState(stateMachineOwner, StateID::None, nullptr, nullptr, nullptr);
    AddState(stateMachineOwner, StateID::Lifted, this, nullptr, &Self::ExecuteLifted, nullptr);
    AddState(stateMachineOwner, StateID::Ball, this, &Self::EnterBall, &Self::ExecuteBall, nullptr);
    stateMachineOwner.Start(StateID::None, false);
}

// The picker must not be null, as its anchor is read at once.
void CharacterKelbotPickable::Pickuped(CharacterDodazPicker* picker) {
    _picker = picker;
    pickerTransform = _picker->pickupAnchor;
    stateMachineOwner.ChangeState(StateID::Lifted);
}

void CharacterKelbotPickable::LeaveCarrier(StateID next) {
    _picker = nullptr;
    pickerTransform = nullptr;
    stateMachineOwner.ChangeState(next);
}

void CharacterKelbotPickable::Thrown(Vector2 velocity) {
    // Letting go comes first, because entering Ball sets up the body for flight before the throw's
    // velocity is added.
    LeaveCarrier(StateID::Ball);
    _controller->AddVelocity(velocity);
    // A throw of (10, 0) from x 5 starts at x 4.4, whatever its speed.
    GetTransform().SetPosition(GetTransform().Position() - Vector3(velocity.Normalized() * ThrowWindUp));
}

void CharacterKelbotPickable::ExecuteLifted() {
    if (!pickerTransform) {
        stateMachineOwner.ChangeState(StateID::None);
        return;
    }
    const Vector2 gap = pickerTransform->Position() - GetTransform().Position();
    // At strength 1 this closes the gap in one step: 0.5 units over 0.02 seconds give a speed of
    // 25, which covers 0.5 in that step. A strength of 0.5 covers half the gap.
    _controller->SetVelocity(gap / Time::FixedDelta() * springStrength);
}

void CharacterKelbotPickable::EnterBall() { kelbot->morphBall->StartMorpthPowerLaserBall(); }

void CharacterKelbotPickable::ExecuteBall() {
    // `EnterBall` has already left the walker state, so finding it here means that the flight is
    // over.
    if (kelbot->morphBall->IsStateWalker()) stateMachineOwner.ChangeState(StateID::None);
}

}  // namespace kelbot
