/*
 * Moves the robot between walking and his ball forms with a state machine that
 * `FixedProcessAbility` executes. The enter methods pass their state to `SetUpBody`, which
 * switches colliders, gravity and the other body parts, and the execute methods watch the timeouts
 * and start the next state. A laser ball becomes a rolling ball through `OnContact`, and power
 * fades to weak with time. A ball that has rolled long enough, lies still or stays out of view
 * goes to WarpToHuman, which ends in Walker. On a path, `ballPathRunner` does the steering while
 * this class watches for a ball lost from view.
 */
#include "player/robot/character_kelbot_morph_ball.hpp"

#include "character/animation/character_model_facing.hpp"
#include "character/controller/vantor_controller_physics_2d.hpp"
#include "core/sound/kelbot_sound_manager.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/sorting.hpp"
#include "player/dust/dust_push_agent.hpp"
#include "player/robot/character_kelbot.hpp"
#include "player/robot/character_kelbot_ball_path_runner.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"
#include "stage/conditions/condition_rect_overwraps_camera.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace kelbot {

ENGINE_ENUM(CharacterKelbotMorphBall::StateID, Walker, PowerLaserBall, WeakLaserBall, PowerRollingBall, WeakRollingBall,
            PathRunningBall, WarpToHuman);

ENGINE_TYPE(CharacterKelbotMorphBall, CharacterKelbotAbilitiy) {
    type.FIELD(powerBallTimeout).FIELD(rollingBallTimeout).FIELD(rollingBallToWalkerSpeedMax);
    type.FIELD(rollingBallToWalkerTimeout).FIELD(rollingBallOutOfScreenTimeout).FIELD(railBallOutOfScreenTimeout);
    type.FIELD(warpMaxSpeed).FIELD(warpAcceration).FIELD(warpScalingCurve).FIELD(warpColor);
    type.FIELD(warpToSpriteSortingLayer);
    type.READABLE(CurrentState).READABLE(IsStateWalker).READABLE(IsStatePathRunning).READABLE(IsOutOfScreen);
    type.OPERATION(StartMorphWalker).OPERATION(StartMorpthPowerLaserBall).OPERATION(StartMorphRollingBall);
    type.OPERATION(StartMorphWarpBall).OPERATION(MoveToCameraEdge);
}

void CharacterKelbotMorphBall::StateMachineOwner::OnEnterState(StateID state, StateMachineBase<StateID>& machine) {
    kelbot::StateMachineOwner<StateID, StateMachine>::OnEnterState(state, machine);
    // The count starts anew with each state entered, so a power ball that turns weak while rolling
    // gets the whole `rollingBallTimeout` again.
    stateFixedTimePassed = 0;
}

void CharacterKelbotMorphBall::StateMachineOwner::OnExecuteState(StateID state,
                                                                 kelbot::StateMachine<StateID>& machine) {
    kelbot::StateMachineOwner<StateID, StateMachine>::OnExecuteState(state, machine);
    stateFixedTimePassed += Time::FixedDelta();
}

void CharacterKelbotMorphBall::Initialization() {
    CharacterKelbotAbilitiy::Initialization();

    using Ball = CharacterKelbotMorphBall;
    const auto add = [this](StateID state, auto enter, auto execute, auto exit) {
        StateMachineOwnerUtil::AddState(stateMachineOwner, state, this, enter, execute, exit);
    };
    add(StateID::Walker, &Ball::EnterWalker, nullptr, nullptr);
    add(StateID::PowerLaserBall, &Ball::EnterPowerLaserBall, &Ball::ExecutePowerLaserBall, nullptr);
    add(StateID::WeakLaserBall, &Ball::EnterWeakLaserBall, &Ball::ExecuteWeakLaserBall, nullptr);
    // Both rolling states share their methods, which ask the machine for the current state where
    // the two differ.
    add(StateID::PowerRollingBall, &Ball::EnterRollingBall, &Ball::ExecuteRollingBall, nullptr);
    add(StateID::WeakRollingBall, &Ball::EnterRollingBall, &Ball::ExecuteRollingBall, nullptr);
    add(StateID::PathRunningBall, &Ball::EnterPathRunningBall, &Ball::ExecutePathRunningBall,
        &Ball::ExitPathRunningBall);
    add(StateID::WarpToHuman, &Ball::EnterWarpToHuman, &Ball::ExecuteWarpToHuman, &Ball::ExitWarpToHuman);
    stateMachineOwner.Start(StateID::Walker, true);
}

bool CharacterKelbotMorphBall::TryStartPathRunning(DavozPath2DGroup* pathGroup, int firstNodeID) {
    // The runner is asked first, so a refusal leaves the present state as it is. On success it
    // already has its group and next node when the path state is entered.
    if (!kelbot->ballPathRunner->TryStartRunning(pathGroup, firstNodeID)) return false;
    stateMachineOwner.ChangeState(StateID::PathRunningBall);
    return true;
}

bool CharacterKelbotMorphBall::IsRunningOn(const DavozPath2DGroup* pathGroup) const {
    // Asked with null, this is true while no path is being run.
    return kelbot->ballPathRunner->currentPathGroup == pathGroup;
}

void CharacterKelbotMorphBall::OnTriggerStayPathNode(DavozPath2DGroup* pathGroup, int nodeID) {
    kelbot->ballPathRunner->OnTriggerStayNode(pathGroup, nodeID);
}

void CharacterKelbotMorphBall::OnContact(const Collision2D&) {
    // Power is kept through the contact: a strong ball rolls on strong and a weak one weak.
    // Contacts in the other states change nothing, so the repeated calls of a lasting contact do
    // no harm.
    if (IsStatePowerLaserBall()) {
        stateMachineOwner.ChangeState(StateID::PowerRollingBall);
    } else if (IsStateWeakLaserBall()) {
        stateMachineOwner.ChangeState(StateID::WeakRollingBall);
    }
}

float CharacterKelbotMorphBall::GetRadius() const { return kelbot->ballCollider->Radius(); }

bool CharacterKelbotMorphBall::IsOutOfScreen() const { return !kelbot->conditionRectOverwrapsCamra->Check(); }

void CharacterKelbotMorphBall::MoveToCameraEdge() {
    KelbotCameraController* camera = KelbotCameraController::Instance();
    if (!camera) return;
    const Rect view = camera->GetVisibleRect();
    // A ball at x 30 with its target at x 10 gives -20, so it comes in from the right edge. An x
    // of 0 counts as the left side.
    const float edge = ToWarpTarget().x < 0 ? view.Max().x : view.Min().x;
    _controller->WarpPosition({edge, kelbot->GetWarpToTargetWorldPosition().y});
}

// Sets each switch afresh from the state, so the exit methods need not undo any of them. Laser
// balls fly without gravity, a path ball is steered by the runner, and a warping ghost is
// kinematic with its colliders off, so that nothing stops him on the way back.
void CharacterKelbotMorphBall::SetUpBody(StateID state) {
    using enum StateID;
    const bool walks = state == Walker;
    const bool warps = state == WarpToHuman;
    const bool solidBall = !walks && !warps;
    const bool powered = state == PowerLaserBall || state == PowerRollingBall;

    kelbot->SetRigidbodyFreezeRotateZ(walks);
    // On a path the ball's collider stays as the state before left it.
    if (state != PathRunningBall) kelbot->SetBallCollidersEnabled(solidBall);
    kelbot->SetNonBallCollidersEnabled(walks);
    kelbot->SetRigidbodyKinematic(warps);
    kelbot->SetRigidbodyGravityEnable(walks || state == PowerRollingBall || state == WeakRollingBall);
    kelbot->SetBallPhysicsMaterialType(powered ? KelbotBallPhysicsMaterialType::PowerBall
                                               : KelbotBallPhysicsMaterialType::OtherBall);
    kelbot->dustPushAgent->SetEnabled(solidBall);
    kelbot->ballPathRunner->PermitAbility(state == PathRunningBall || warps);
}

void CharacterKelbotMorphBall::EnterPowerLaserBall() {
    SetUpBody(StateID::PowerLaserBall);
    powerBallStartTime = Time::Fixed();
    // The weak laser and rolling states do not clear this count, so it runs on through them. With
    // a limit of 5, a ball unseen for 2 seconds in flight has 3 left when it starts to roll,
    // unless it is seen in between.
    outOfScreenTimePassed = 0;
}

void CharacterKelbotMorphBall::EnterRollingBall() {
    // The machine must already report the new state here, as this method serves both rolling
    // states.
    SetUpBody(CurrentState());
    rollingBallSlowTimePassed = 0;
}

void CharacterKelbotMorphBall::EnterPathRunningBall() {
    SetUpBody(StateID::PathRunningBall);
    outOfScreenTimePassed = 0;
}

void CharacterKelbotMorphBall::EnterWarpToHuman() {
    const GameMainUI* display = GameMainUI::GetInstance();
    if (display && display->GetUpdateFlag()) KelbotSoundManager::Instance()->PlaySE(SoundIndex::SE_DAVOZ_BACK);
    SetUpBody(StateID::WarpToHuman);
    // Measured once on entry, as the whole against which `ExecuteWarpToHuman` takes the remaining
    // share. A caller that moves the ball to the camera edge does so before this state starts.
    warpPlannedDistance = ToWarpTarget().Length();
    kelbot->OverrideAllSpriteRenderers(warpColor, SortingLayer::Named(warpToSpriteSortingLayer).Id());
}

void CharacterKelbotMorphBall::ExecutePowerLaserBall() {
    if (PowerBallTimePassed() > powerBallTimeout) {
        stateMachineOwner.ChangeState(StateID::WeakLaserBall);
    } else {
        WarpIfLongOutOfScreen();
    }
}

void CharacterKelbotMorphBall::ExecuteRollingBall() {
    if (WarpIfLongOutOfScreen()) return;
    // This check comes before the loss of power, so a power ball turns weak here only if
    // `powerBallTimeout` is the shorter of the two limits. With both at 3 seconds it flies back
    // instead.
    if (!KeepsRolling()) {
        _controller->SetVerticalVelocity(0);
        StartMorphWarpBall();
    } else if (IsStatePowerRollingBall() && stateMachineOwner.StateFixedTimePassed() > powerBallTimeout) {
        stateMachineOwner.ChangeState(StateID::WeakRollingBall);
    }
}

// Call this once per step, since it also advances the slow time. Being lifted or rolling too long
// ends the roll at once, whereas slowness must last unbroken: one faster step sets its count back
// to 0.
bool CharacterKelbotMorphBall::KeepsRolling() {
    if (stateMachineOwner.StateFixedTimePassed() > rollingBallTimeout || kelbot->PickableIsLifted()) return false;
    // Squares are compared to spare a root: with a limit of 0.1, a speed of 0.05 gives 0.0025
    // against 0.01 and is still.
    const float stillSpeedSquared = rollingBallToWalkerSpeedMax * rollingBallToWalkerSpeedMax;
    const bool still = _controller->GetVelocity().SqrLength() < stillSpeedSquared;
    rollingBallSlowTimePassed = still ? rollingBallSlowTimePassed + Time::FixedDelta() : 0;
    return rollingBallSlowTimePassed <= rollingBallToWalkerTimeout;
}

void CharacterKelbotMorphBall::ExecutePathRunningBall() {
    CountOutOfScreenTime();
    // `TryEndRunning` really ends the run, so it must stay behind the time check, which keeps it
    // from being called too early.
    if (outOfScreenTimePassed <= railBallOutOfScreenTimeout || !kelbot->ballPathRunner->TryEndRunning()) return;
    MoveToCameraEdge();
    _controller->SetVerticalVelocity(0);
    StartMorphWarpBall();
}

void CharacterKelbotMorphBall::ExecuteWarpToHuman() {
    const Vector3 toTarget = ToWarpTarget();
    const float stride = warpMaxSpeed * Time::FixedDelta();
    // Closer than one step's travel counts as arrived, or he could shoot past the target and
    // circle it. At speed 5 and a step of 0.02 seconds that is 0.1 units.
    if (stride * stride > toTarget.SqrLength()) {
        _controller->SetVelocity(Vector2::Zero);
        _controller->WarpPosition(kelbot->GetWarpToTargetWorldPosition());
        StartMorphWalker();
        // Without this return the scaling below would follow the reset to 1 in `ExitWarpToHuman`.
        return;
    }
    // The target is read again each step, so he follows a moving hero. `warpAcceration` is per
    // second and is scaled to the step here, unlike the path runner's `accelation`.
    _controller->AddVelocityTargetTo(toTarget.Normalized() * warpMaxSpeed, warpAcceration * Time::FixedDelta());
    // With 10 units planned and 4 left the share is 0.4. It exceeds 1 when the hero moves further
    // away than the planned distance, and a planned distance of 0 gives 1 instead of a division by
    // zero.
    const float remainingShare = warpPlannedDistance > 0 ? toTarget.Length() / warpPlannedDistance : 1;
    ScaleModel(warpScalingCurve.Evaluate(remainingShare));
}

// Covers the ways out that do not end the run themselves, such as a direct call of
// `StartMorphWalker`. A runner that kept its group would go on steering and refuse the next path.
void CharacterKelbotMorphBall::ExitPathRunningBall() { kelbot->ballPathRunner->TryEndRunning(); }

void CharacterKelbotMorphBall::ExitWarpToHuman() {
    kelbot->SetAllSpriteRenderesDefault();
    ScaleModel(1);
}

void CharacterKelbotMorphBall::CountOutOfScreenTime() {
    outOfScreenTimePassed = IsOutOfScreen() ? outOfScreenTimePassed + Time::FixedDelta() : 0;
}

// True means that the warp has been started, so the caller must not choose another state in the
// same step.
bool CharacterKelbotMorphBall::WarpIfLongOutOfScreen() {
    CountOutOfScreenTime();
    if (outOfScreenTimePassed <= rollingBallOutOfScreenTimeout) return false;
    MoveToCameraEdge();
    StartMorphWarpBall();
    _controller->SetVerticalVelocity(0);
    return true;
}

Vector3 CharacterKelbotMorphBall::ToWarpTarget() const {
    return kelbot->GetWarpToTargetWorldPosition() - kelbot->GetCenerOfMorphBallWorldPosition();
}

void CharacterKelbotMorphBall::ScaleModel(float scale) {
    kelbot->modelFacing->scale = Vector3::One * scale;
    kelbot->modelFacing->ApplyTransform();
}

}  // namespace kelbot
