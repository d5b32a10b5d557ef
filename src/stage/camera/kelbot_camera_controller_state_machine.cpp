/*
 * Moves the camera between three states, mostly by changing the blend weights of its behaviours.
 * OnEnable builds the machine and starts it in Initialize, which lasts until the initialize
 * behaviour reports that it is done; FollowPlayer comes next. A boss event leaves a flag that
 * FollowPlayer picks up, and BossIntro goes back to FollowPlayer when its time has run out. Shake
 * events bypass the machine and write straight to the shake behaviour.
 */
#include "stage/camera/kelbot_camera_controller_state_machine.hpp"

#include "character/level/parallax.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "stage/camera/kelbot_camera_controller.hpp"

namespace kelbot {

using Director = KelbotCameraControllerStateMachine;

ENGINE_ENUM(KelbotCameraControllerStateMachine::MainStateID, Initialize, FollowPlayer, BossIntro);

ENGINE_TYPE(KelbotCameraControllerStateMachine, Component) {
    type.FIELD(controller).FIELD(debugMode).FIELD(debugLayer).FIELD(runtimeLayer).FIELD(initializeBehaviour);
    type.FIELD(followPlayerBehaviour).FIELD(bossIntroBehaviour).FIELD(shakeBehaviour).READABLE(CurrentState);
}

// Both counters are zeroed ahead of the base call, so whatever runs inside the change already
// reads 0.
void Director::MainStateMachineOwner::ChangeState(MainStateID stateID) {
    stateTimeEllapsed = 0;
    stateFrameCount = 0;
    StateMachineOwnerUpdateLateUpdate::ChangeState(stateID);
}

// The base call goes first, so whatever it runs reads the time without this frame's delta. If it
// changes the state, the counters are zeroed and then take this frame: the new state starts with
// one delta and a count of 1.
void Director::MainStateMachineOwner::OnUpdateState(MainStateID stateID, MainStateMachine& machine) {
    StateMachineOwnerUpdateLateUpdate::OnUpdateState(stateID, machine);
    stateTimeEllapsed += Time::Delta();
    ++stateFrameCount;
}

void Director::OnEnable() {
    using StateMachineOwnerUtil::AddState;
    // Enabling can happen again after a disable; without the clear the states would be added a
    // second time.
    fsmMain.Clear();
    AddState(fsmMain, MainStateID::Initialize, this, &Director::EnterInitialize, nullptr,
             &Director::LateUpdateInitialize, &Director::ExitInitialize);
    AddState(fsmMain, MainStateID::FollowPlayer, this, &Director::EnterFollowPlayer, &Director::UpdateFollowPlayer,
             nullptr, nullptr);
    AddState(fsmMain, MainStateID::BossIntro, this, nullptr, &Director::UpdateBossIntro, nullptr, nullptr);
    fsmMain.Start(MainStateID::Initialize, true);

    GetTransform().SetPosition(Vector3::Zero);
    EventMessageManager::StartSubscribe<CameraShakeEvent>(this);
    EventMessageManager::StartSubscribe<BossSystemEvent>(this);
}

void Director::OnDisable() {
    EventMessageManager::EndSubscribe<CameraShakeEvent>(this);
    EventMessageManager::EndSubscribe<BossSystemEvent>(this);
}

void Director::OnUpdate() {
    // One layer has weight 1 and the other 0, so debugMode switches outright instead of fading.
    // The machine keeps running in debug mode too.
    debugLayer->weight = debugMode ? 1 : 0;
    runtimeLayer->weight = debugMode ? 0 : 1;
    fsmMain.Update();
}

void Director::OnEvent(CameraShakeEvent message) {
    // A new shake replaces one that is still running; the times are not added up.
    shakeBehaviour->timeLength = shakeBehaviour->timeRemain = message.time;
    shakeBehaviour->vector = message.vector;
}

void Director::OnEvent(BossSystemEvent message) {
    if (message.eventType != BossSystemEvent::EventType::Intro) return;
    bossIntroBehaviour->centerTransform = message.cameraCenterTransform;
    // Only noted here, because the change is made in UpdateFollowPlayer. An intro announced during
    // Initialize therefore waits, and two announced before then play as one, with the later
    // centre.
    bossIntroEvent = true;
}

void Director::EnterInitialize() {
    initializeBehaviour->BlendTree().weight = 1;
    followPlayerBehaviour->BlendTree().weight = 0;
    bossIntroBehaviour->BlendTree().weight = 0;
    shakeBehaviour->BlendTree().weight = 1;
    // Parallax stands still until ExitInitialize turns it on again.
    SetMoveParallax(false);
    initializeBehaviour->UpdateImmediate();
}

void Director::LateUpdateInitialize() {
    if (!initializeBehaviour->Initialized()) return;
    // Called before the change, while the follow behaviour's weight is still 0.
    followPlayerBehaviour->SaveTargetToCamera();
    fsmMain.ChangeState(MainStateID::FollowPlayer);
}

void Director::EnterFollowPlayer() {
    initializeBehaviour->BlendTree().weight = 0;
    followPlayerBehaviour->BlendTree().weight = 1;
}

void Director::UpdateFollowPlayer() {
    // Reading the flag also clears it, so one announcement starts one intro.
    if (std::exchange(bossIntroEvent, false)) fsmMain.ChangeState(MainStateID::BossIntro);
}

void Director::UpdateBossIntro() {
    const float elapsed = fsmMain.StateTimeEllapsed();
    // The weights are handled before the completion check, so the last frame of the intro gets its
    // blend as well.
    bossIntroBehaviour->GetBehaviourWeight(elapsed, followPlayerBehaviour->BlendTree().weight,
                                           bossIntroBehaviour->BlendTree().weight);
    if (bossIntroBehaviour->IsComplete(elapsed)) fsmMain.ChangeState(MainStateID::FollowPlayer);
}

void Director::SetMoveParallax(bool move) {
    // The controller must be set, but its object may lack a ParallaxCamera; then nothing happens.
    if (auto* parallax = controller->GetComponent<ParallaxCamera>()) parallax->MoveParallax = move;
}

}  // namespace kelbot
