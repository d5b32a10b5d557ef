#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class Fan;
class MovingPlatformController;
class Physics2DTriggerSensor;
class RailGroup;

/// Steers a moving platform along a rail, at the speed that a speed controller gives it.
class RailPlatform : public Component {
public:
    static void Describe(Type<RailPlatform>& type);

    bool IsAtEdge() const { return targetProgress == 0 || targetProgress == 1; }

    Ref<RailGroup> railGroup;
    Ref<MovingPlatformController> controller;
    /// 0 at the first node, 1 at the last.
    float targetProgress = 0;
    /// Units a second; positive towards the last node.
    float speed = 0;
    /// With the end, 0 or 1. Raised in every step in which the platform presses against it.
    Event<float> onRailEdgeCollision;

private:
    void OnFixedStep() override;
};

/// What the speed controllers share: a speed that eases towards a target and bounces at the rail's ends.
class RailSpeedController : public Component {
public:
    static void Describe(Type<RailSpeedController>& type);

    Ref<RailPlatform> railPlafrom;
    float targetSpeed = 0;
    float currentSpeed = 0;
    float maxSpeed = 3;
    float maxAcceration = 0.5f;
    float maxBreaking = 0.1f;
    /// The share of the speed that is kept, reversed, at an end.
    float onRailEdgeCollisionBounceness = 0;

protected:
    /// Takes one step towards `targetSpeed`, and hands the result to the platform.
    void Drive();
    /// After the bounce.
    virtual void OnEdgeHit(float edge) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRailEdgeCollision(float edge);
};

/// Shuttles a platform between the ends of its rail. Until an end has been hit, side 1's condition is the one in force.
class RailPlatformMover : public RailSpeedController {
public:
    enum class RailEdgeFlipCondition { None, Auto, PlayerRideOn, PlayerRideOff };
    enum class RailMiddleFlipAction { Keep, GoTo0, GoTo1 };

    static void Describe(Type<RailPlatformMover>& type);

    /// A propeller for show.
    Ref<Transform> fan;
    Ref<Physics2DTriggerSensor> playerSensor;
    bool initialGoto1 = false;
    /// Turns of the propeller for each unit travelled.
    float railSpeedToFanRotateDegree = 1;
    bool fixedFanRotateDirection = false;

    float railEdgeSide0FlipDelay = 0;
    float railEdgeSide1FlipDelay = 0;
    RailEdgeFlipCondition railEdgeSide0FlipCondition = RailEdgeFlipCondition::None;
    RailEdgeFlipCondition railEdgeSide1FlipCondition = RailEdgeFlipCondition::None;
    RailMiddleFlipAction fromSide0ToSide1MiddleRideOffFlipCondition = RailMiddleFlipAction::Keep;
    RailMiddleFlipAction fromSide1ToSide0MiddleRideOffFlipCondition = RailMiddleFlipAction::Keep;
    /// Authoring shorthands: they set both sides to `Auto`, or to `PlayerRideOn`, and clear themselves.
    bool autoFlipOnRailEdgeCollision = false;
    bool autoFlipOnRailEdgeCollisionWithPlayerRide = false;

    float lastCollisionSide = 0.5f;
    bool lastPlayerRide = false;
    /// The last hit of an end has been answered.
    bool edgeFlipped = false;
    float railEdgeFlipEventDelayTime = 0;

private:
    void OnValidate() override;
    void OnStart() override { targetSpeed = initialGoto1 ? maxSpeed : -maxSpeed; }
    void OnFixedStep() override;
    void OnEdgeHit(float edge) override;

    bool ShouldFlipAtEdge(bool playerRides) const;
    void AnswerRideOff();
    void TurnFan() const;
};

/// Drives a platform by the spin of a fan. `maxSpeed` caps it from above only.
class ConvertFanPowerToRailPlatformPower : public RailSpeedController {
public:
    static void Describe(Type<ConvertFanPowerToRailPlatformPower>& type);

    Ref<Fan> fan;
    float powerConvertRate = 1;
    /// With the fan at rest.
    float defaultSpeed = 0;
    /// At an end, reverses the way in which the fan drives it.
    bool autoFlipOnRailEdgeCollision = false;

    /// In turns a frame, for display.
    float currentFanPower = 0;
    float funTargetSpeed = 0;

private:
    void OnFixedStep() override;
    void OnEdgeHit(float edge) override;
};

}  // namespace kelbot
