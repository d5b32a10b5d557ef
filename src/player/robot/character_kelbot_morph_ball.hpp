#pragma once

#include "core/state_machine/state_machine_owner.hpp"
#include "player/robot/character_kelbot_abilitiy.hpp"

namespace kelbot {

class DavozPath2DGroup;

/// Turns the robot into a ball and back. A thrown ball flies without gravity, rolls from its first contact on, may
/// run a path, and at last flies back to the hero's head as a ghost. Times are in seconds of fixed steps.
class CharacterKelbotMorphBall : public CharacterKelbotAbilitiy {
public:
    enum class StateID {
        Walker,
        PowerLaserBall,
        WeakLaserBall,
        PowerRollingBall,
        WeakRollingBall,
        PathRunningBall,
        WarpToHuman,
    };

    class StateMachine : public kelbot::StateMachine<StateID> {};

    class StateMachineOwner : public kelbot::StateMachineOwner<StateID, StateMachine> {
    public:
        /// The time spent in the current state.
        float StateFixedTimePassed() const { return stateFixedTimePassed; }
        void SetStateFixedTimePassed(float seconds) { stateFixedTimePassed = seconds; }
        bool IsState(StateID state) const { return IsCurrentState(state); }

    private:
        void OnEnterState(StateID state, StateMachineBase<StateID>& machine) override;
        void OnExecuteState(StateID state, kelbot::StateMachine<StateID>& machine) override;

        float stateFixedTimePassed = 0;
    };

    static void Describe(Type<CharacterKelbotMorphBall>& type);

    StateID CurrentState() const { return stateMachineOwner.GetCurrentStateID(); }
    bool IsStateWalker() const { return stateMachineOwner.IsState(StateID::Walker); }
    bool IsStatePowerLaserBall() const { return stateMachineOwner.IsState(StateID::PowerLaserBall); }
    bool IsStateWeakLaserBall() const { return stateMachineOwner.IsState(StateID::WeakLaserBall); }
    bool IsStatePowerRollingBall() const { return stateMachineOwner.IsState(StateID::PowerRollingBall); }
    bool IsStateWeakRollingBall() const { return stateMachineOwner.IsState(StateID::WeakRollingBall); }
    bool IsStatePathRunning() const { return stateMachineOwner.IsState(StateID::PathRunningBall); }
    bool IsStateWarpToHuman() const { return stateMachineOwner.IsState(StateID::WarpToHuman); }

    void StartMorphWalker() { stateMachineOwner.ChangeState(StateID::Walker); }
    void StartMorpthPowerLaserBall() { stateMachineOwner.ChangeState(StateID::PowerLaserBall); }
    void StartMorphRollingBall() { stateMachineOwner.ChangeState(StateID::WeakRollingBall); }
    void StartMorphWarpBall() { stateMachineOwner.ChangeState(StateID::WarpToHuman); }

    bool TryStartPathRunning(DavozPath2DGroup* pathGroup, int firstNodeID);
    bool IsRunningOn(const DavozPath2DGroup* pathGroup) const;
    void OnTriggerStayPathNode(DavozPath2DGroup* pathGroup, int nodeID);
    /// The master passes on every solid contact of the body.
    void OnContact(const Collision2D& collision);

    float GetRadius() const;
    float PowerBallTimePassed() const { return Time::Fixed() - powerBallStartTime; }
    bool IsOutOfScreen() const;
    /// To the edge of the view on the ball's side of the hero, at the height of his head.
    void MoveToCameraEdge();

    void Initialization() override;
    void FixedProcessAbility() override { stateMachineOwner.Execute(); }

    float powerBallTimeout = 3;
    float rollingBallTimeout = 3;
    /// A rolling ball slower than this counts as still.
    float rollingBallToWalkerSpeedMax = 0.1f;
    float rollingBallToWalkerTimeout = 3;
    float rollingBallOutOfScreenTimeout = 5;
    float railBallOutOfScreenTimeout = 5;
    float warpMaxSpeed = 5;
    float warpAcceration = 10;
    /// The model's scale by the share of the flight back that remains. With no keys he is invisible on the way.
    Curve warpScalingCurve;
    Color warpColor{1, 1, 1, 0.5f};
    std::string warpToSpriteSortingLayer;
    float warpPlannedDistance = 0;
    float rollingBallSlowTimePassed = 0;
    float powerBallStartTime = 0;
    float outOfScreenTimePassed = 0;
    StateMachineOwner stateMachineOwner;

private:
    void SetUpBody(StateID state);

    void EnterWalker() { SetUpBody(StateID::Walker); }
    void EnterPowerLaserBall();
    void EnterWeakLaserBall() { SetUpBody(StateID::WeakLaserBall); }
    void EnterRollingBall();
    void EnterPathRunningBall();
    void EnterWarpToHuman();

    void ExecutePowerLaserBall();
    void ExecuteWeakLaserBall() { WarpIfLongOutOfScreen(); }
    void ExecuteRollingBall();
    void ExecutePathRunningBall();
    void ExecuteWarpToHuman();

    void ExitPathRunningBall();
    void ExitWarpToHuman();

    void CountOutOfScreenTime();
    bool WarpIfLongOutOfScreen();
    bool KeepsRolling();
    Vector3 ToWarpTarget() const;
    void ScaleModel(float scale);
};

namespace CharacterKelbotMorpthBallUtil {

inline bool IsStateMorphBall(const CharacterKelbotMorphBall& ball) { return !ball.IsStateWalker(); }

inline bool IsStateLaserBall(const CharacterKelbotMorphBall& ball) {
    return ball.IsStatePowerLaserBall() || ball.IsStateWeakLaserBall();
}

inline bool IsStateRollingBall(const CharacterKelbotMorphBall& ball) {
    return ball.IsStatePowerRollingBall() || ball.IsStateWeakRollingBall();
}

}  // namespace CharacterKelbotMorpthBallUtil
}  // namespace kelbot
