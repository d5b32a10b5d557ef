/*
 * Turns button and stick input into requests for the robot, and plays them out through a state
 * machine that lifts, carries, throws or drops him. HandleInput sets flags and the throwing angle;
 * the states consume the flags later, mostly in fixed steps, and pass the result on to the robot's
 * CharacterKelbotPickable. Whether he is held is read back from that pickable, so a robot lost in
 * mid carry is noticed here too. The animator paces the lift and the throw, and its progress also
 * moves the hold point through pickupCtrl.
 */
#include "player/hero/character_dodaz_picker.hpp"

#include "character/actor/character_physics_2d.hpp"
#include "character/controls/common_joy_stick.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "character/movement/character_physics_2d_horizontal_movement.hpp"
#include "core/save/kelbot_save.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "player/hero/character_dodaz.hpp"
#include "player/hero/character_dodaz_pickup_point_controller.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_pickable.hpp"
#include "ui/hud/game_main_ui.hpp"
#include "util/maths/bool_util.hpp"

namespace kelbot {

namespace {

/// The saved throw type with which the robot flies along the stick, and not against it.
constexpr int PushThrowType = 1;
/// The value of `throwingAngle` that throws level to the right; its negative throws to the left.
constexpr float RightwardAngle = 90;

}  // namespace

ENGINE_ENUM(CharacterDodazPicker::PickState, None, FreeHand, LiftUp, Lifting, LiftDown, DropDown, Throw);

ENGINE_TYPE(CharacterDodazPicker, CharacterDodazAbilitiy) {
    type.FIELD(pickupAnchor).FIELD(throwingGuideline).FIELD(catchableDistance).FIELD(droppableDistance);
    type.FIELD(droppableSafeTime).FIELD(throwingPower).FIELD(pickupIntervalTime).FIELD(pickupIntervalRemain);
    type.FIELD(throwingAngle).FIELD(doPick).FIELD(doUnpick).FIELD(doThrow).FIELD(doDrop).FIELD(droppable);
    type.FIELD(pickupCtrl).READABLE(canPick).READABLE(isPicking).READABLE(liftingTime);
    type.Readable("state", &CharacterDodazPicker::CurrentState);
    type.OPERATION(OnPickingUpInterupted).OPERATION(OnPickingDownInterupted);
}

// Distance runs from the robot's body to the hero's feet, and a robot at exactly
// `catchableDistance` is out of reach. Without a HUD, or with its update flag down, no lift can
// start.
bool CharacterDodazPicker::canPick() const {
    if (!AbilityInitialized() || !AbilityPermitted || !dodaz || !dodaz->kelbot()) return false;
    const GameMainUI* display = GameMainUI::GetInstance();
    return display && display->GetUpdateFlag() &&
           Vector2::Distance(RobotPosition(), dodaz->GetFootWorldPosition()) < catchableDistance;
}

bool CharacterDodazPicker::isPicking() const {
    const CharacterKelbotPickable* pickable = Pickable();
    return pickable && pickable->IsLifted();
}

CharacterKelbotPickable* CharacterDodazPicker::Pickable() const {
    return dodaz && dodaz->kelbot() ? dodaz->kelbot()->pickable.Get() : nullptr;
}

// Needs both the hero and the robot. The callers make sure of that first, through the null tests
// in canPick or through isPicking.
Vector2 CharacterDodazPicker::RobotPosition() const {
    return dodaz->kelbot()->RequireComponent<Rigidbody2D>().Position();
}

void CharacterDodazPicker::Release() {
    if (CharacterKelbotPickable* pickable = Pickable()) pickable->Unpicked();
}

void CharacterDodazPicker::OnEnable() {
    CharacterDodazAbilitiy::OnEnable();
    // Enabling again keeps the registered states and the state the machine was in; registration
    // and start happen on the first call alone.
    if (std::exchange(statesRegistered, true)) return;
    RegisterStates();
    pickStateMachine.Start(PickState::None, false);
}

void CharacterDodazPicker::FixedProcessAbility() {
    pickStateMachine.FixedUpdate();
    // `droppable` is down from EnterLiftUp to ExitLiftUp and again from EnterLiftDown, so the
    // distance is not tested while the arms move the robot. The safe time counts from the start of
    // the lift: at the default 0.2, a step exactly 0.2 seconds later still cannot drop him.
    if (!isPicking() || !droppable || Time::Fixed() - pickupStartTime <= droppableSafeTime) return;
    if (Vector3::Distance(RobotPosition(), pickupAnchor->Position()) > droppableDistance) doDrop = true;
}

// Input

void CharacterDodazPicker::HandleInput() {
    if (!AbilityInitialized() || !dodaz || !dodaz->kelbot()) return;
    if (const GameMainUI* display = GameMainUI::GetInstance(); display && display->IsPause()) return;
    const KelbotInputManager* input = KelbotInputManager::RInstance();
    if (!input || !input->PickupKelbotButton || !input->RightJoyStick) return;

    const bool buttonDown = QFInput::StateOf(input->PickupKelbotButton) == QFInput::ButtonStates::ButtonDown;
    const bool stickTouched = input->RightJoyStick->IsTouch();
    if (isPicking()) {
        // With the robot in hand, touching the stick aims, and letting go of it or pressing the
        // button asks for the throw.
        if (stickTouched && !buttonDown) {
            Aim(input->ThrowVector);
        } else {
            RequestThrow();
        }
    } else if ((buttonDown || stickTouched) && pickupIntervalRemain <= 0 && canPick()) {
        doPick = true;
        if (!buttonDown) {
            throwingAngle = RightwardAngle;
            KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_DODAZ_LIFT);
        }
    }

    CharacterDodazAbilitiy::HandleInput();
    // The countdown stands still while the game is paused, because the early returns above skip
    // it. It may run below zero; the lift test accepts zero or less.
    pickupIntervalRemain -= Time::Delta();
}

void CharacterDodazPicker::RequestThrow() {
    doThrow = true;
    pickupIntervalRemain = pickupIntervalTime;
    KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_DODAZ_THROW);
}

// A centred stick gives no direction, so the way the hero last moved decides. Otherwise the throw
// goes against the stick unless the saved type is PushThrowType. Stick to the right: the angle
// from up is 90, stored as -90, which throws left; with the push type the stick is negated first,
// giving 90 and a throw to the right.
void CharacterDodazPicker::Aim(Vector2 stick) {
    if (stick == Vector2::Zero) {
        throwingAngle = dodaz->horizontalMovement->WasMovedRight() ? RightwardAngle : -RightwardAngle;
        return;
    }
    if (KelbotSave::Instance()->SystemData().ThrowType() == PushThrowType) stick = -stick;
    const float angle = Vector2::Angle(Vector2::Up, stick);
    throwingAngle = stick.x > 0 ? -angle : angle;
}

void CharacterDodazPicker::SetThrowingGuidelineAngle(float angle) {
    // The half turn is needed because `throwingAngle` points opposite to the throw. For 90 the
    // line turns to 270, which points right; for -90 it turns to 90, which points left.
    throwingGuideline->SetLocalEulerAngles({0, 0, std::fmod(angle + 180, 360.f)});
}

// States

void CharacterDodazPicker::RegisterStates() {
    using StateMachineOwnerUtil::AddState;
    using Self = CharacterDodazPicker;

    // Enter, every frame, every fixed step, exit.
    AddState(pickStateMachine, PickState::None, this, nullptr, nullptr, &Self::FreeHands, nullptr);
    AddState(pickStateMachine, PickState::FreeHand, this, nullptr, &Self::UpdateFreeHand, nullptr, nullptr);
    AddState(pickStateMachine, PickState::LiftUp, this, &Self::EnterLiftUp, nullptr, &Self::StepLiftUp,
             &Self::ExitLiftUp);
    AddState(pickStateMachine, PickState::Lifting, this, &Self::EnterLifting, nullptr, &Self::StepLifting,
             &Self::ExitLifting);
    AddState(pickStateMachine, PickState::LiftDown, this, &Self::EnterLiftDown, nullptr, &Self::FreeHands,
             &Self::ExitLiftDown);
    AddState(pickStateMachine, PickState::DropDown, this, nullptr, nullptr, &Self::StepDropDown, nullptr);
    AddState(pickStateMachine, PickState::Throw, this, &Self::LowerArms, nullptr, &Self::StepThrow, nullptr);
}

void CharacterDodazPicker::UpdateFreeHand() {
    // The order of the tests matters: while the robot is held, `doPick` is left set and not
    // consumed.
    if (isPicking() || !BoolUtil::Trigger(doPick)) return;
    ChangeState(PickState::LiftUp);
    pickupStartTime = Time::Fixed();
}

void CharacterDodazPicker::EnterLiftUp() {
    if (CharacterKelbotPickable* pickable = Pickable()) pickable->Pickuped(this);
    dodaz->cachedAnimator->SetTrigger("Liftup");
    droppable = false;
}

void CharacterDodazPicker::StepLiftUp() {
    // The animation's normalized time drives the hold point, and reaching 1, the end of the clip,
    // starts the carrying.
    pickupCtrl->progress = dodaz->cachedAnimator->CurrentState().normalizedTime;
    if (pickupCtrl->progress >= 1) ChangeState(PickState::Lifting);
}

void CharacterDodazPicker::EnterLifting() {
    liftingTime = 0;
    throwingGuideline->GetObject().SetActive(true);
    SetThrowingGuidelineAngle(dodaz->cachedAnimator->GetFloat("FaceX") > 0 ? 90 : 270);
    dodaz->cachedAnimator->SetBool("Lift", true);
}

void CharacterDodazPicker::StepLifting() {
    // A robot that slipped out of the hands by other means is treated as a drop, so the hero does
    // not stay in the carrying state.
    if (!isPicking()) doDrop = true;
    if (isPicking() && BoolUtil::Trigger(doUnpick)) ChangeState(PickState::LiftDown);

    // A throw goes before a drop when both are asked for in one step.
    if (isPicking() && BoolUtil::Trigger(doThrow)) {
        dodaz->cachedAnimator->SetTrigger("Throw");
        // An angle of 90 turns the up vector by -90 degrees, so the robot leaves to the right at
        // `throwingPower`.
        Pickable()->Thrown(Vector2::Up.Rotated(throwingAngle - 180) * throwingPower);
        ChangeState(PickState::Throw);
    } else if (BoolUtil::Trigger(doDrop)) {
        Release();
        ChangeState(PickState::DropDown);
    }
    SetThrowingGuidelineAngle(throwingAngle);
    liftingTime += Time::FixedDelta();
}

void CharacterDodazPicker::LowerArms() { dodaz->cachedAnimator->SetBool("Lift", false); }

void CharacterDodazPicker::EnterLiftDown() {
    droppable = false;
    LowerArms();
}

void CharacterDodazPicker::ExitLiftDown() {
    droppable = false;
    // He stays held for the whole of LiftDown and is let go on the way out of it.
    Release();
}

void CharacterDodazPicker::StepDropDown() {
    // The hands stay busy for as long as the damage animation plays.
    if (!dodaz->cachedAnimator->CurrentState().IsName("damage")) FreeHands();
}

void CharacterDodazPicker::StepThrow() {
    const AnimatorStateInfo state = dodaz->cachedAnimator->CurrentState();
    // Leaving the throw animation early also frees the hands, so an interrupted throw cannot hold
    // the hero in this state.
    if (!state.IsName("lift_throw") || state.normalizedTime >= 1) FreeHands();
}

}  // namespace kelbot
