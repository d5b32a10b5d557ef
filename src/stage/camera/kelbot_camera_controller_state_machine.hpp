/*
 * Declares the camera's director and, nested in it, a machine owner that adds a clock to the
 * general state machine. OnUpdate and OnLateUpdate are plain public methods for an outside caller
 * to run each frame. Both are needed: the late one ends Initialize, the other drives the remaining
 * states. Events may arrive at any point between them.
 */
#pragma once

#include "core/contracts/boss_system_event.hpp"
#include "core/contracts/camera_shake_event.hpp"
#include "core/events/event_message_manager.hpp"
#include "core/state_machine/state_machine_owner.hpp"
#include "stage/camera/camera_controller_behaviours.hpp"

namespace kelbot {

/// The camera's director: it sets the behaviours' weights to hold the start, follow the hero or present the boss.
class KelbotCameraControllerStateMachine : public Component,
                                           public IEventMessageSubscriber<CameraShakeEvent>,
                                           public IEventMessageSubscriber<BossSystemEvent> {
public:
    // Initialize runs once per enabling; after it FollowPlayer and BossIntro take turns.
    enum class MainStateID { Initialize, FollowPlayer, BossIntro };
    using MainStateMachine = StateMachineUpdateLateUpdate<MainStateID>;

    class MainStateMachineOwner : public StateMachineOwnerUpdateLateUpdate<MainStateID, MainStateMachine> {
    public:
        float StateTimeEllapsed() const { return stateTimeEllapsed; }
        int StateFrameCount() const { return stateFrameCount; }
        void ChangeState(MainStateID stateID) override;

    private:
        void OnUpdateState(MainStateID stateID, MainStateMachine& machine) override;

        // Seconds spent in the current state. The boss intro takes its weights and its end from
        // this value.
        float stateTimeEllapsed = 0;
        int stateFrameCount = 0;
    };

    static void Describe(Type<KelbotCameraControllerStateMachine>& type);

    void OnUpdate();
    void OnLateUpdate() { fsmMain.LateUpdate(); }
    // Passed on in any state, whatever weight the follow behaviour has at the time.
    void TeleportCameraToTarget() { followPlayerBehaviour->TeleportCameraToTarget(); }
    CameraControllerFollowPlayerBehaviour* GetFollowPlayerBehaviour() const { return followPlayerBehaviour; }
    MainStateID CurrentState() const { return fsmMain.GetCurrentStateID(); }

    void OnEvent(CameraShakeEvent message) override;
    void OnEvent(BossSystemEvent message) override;

    // Used without a null check when parallax is switched, on entering and leaving Initialize.
    Ref<KelbotCameraController> controller;
    bool debugMode = false;
    Ref<CameraControllerLayer> debugLayer;
    Ref<CameraControllerLayer> runtimeLayer;
    // The four behaviours are used without a null check, and EnterInitialize already needs them
    // all.
    Ref<CameraControllerInitializeBehaviour> initializeBehaviour;
    Ref<CameraControllerFollowPlayerBehaviour> followPlayerBehaviour;
    Ref<CameraControllerBossIntroBehaviour> bossIntroBehaviour;
    Ref<CameraControllerShakeBehaviour> shakeBehaviour;

private:
    void OnEnable() override;
    void OnDisable() override;

    void EnterInitialize();
    void LateUpdateInitialize();
    void ExitInitialize() { SetMoveParallax(true); }
    void EnterFollowPlayer();
    void UpdateFollowPlayer();
    void UpdateBossIntro();
    void SetMoveParallax(bool move);

    // Emptied and filled again at each OnEnable, so no state survives a disable and enable.
    MainStateMachineOwner fsmMain;
    /// An intro was announced and has not begun yet.
    bool bossIntroEvent = false;
};

}  // namespace kelbot
