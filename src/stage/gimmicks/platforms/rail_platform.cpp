/*
 * Runs platforms along rails: a speed controller eases its speed towards a target and hands it to
 * the platform, which turns it into progress and passes the matching point on to be moved to.
 * Pressing against an end raises an event that bounces the controller's speed and lets the
 * concrete controller react. One kind shuttles between the ends by delays and player contact; the
 * other takes its target from the spin of a fan.
 */
#include "stage/gimmicks/platforms/rail_platform.hpp"

#include "character/sensors/physics_2d_trigger_sensor.hpp"
#include "stage/gimmicks/forces/fan.hpp"
#include "stage/gimmicks/platforms/moving_platform.hpp"
#include "stage/gimmicks/platforms/rail_group.hpp"

namespace kelbot {

ENGINE_TYPE(RailPlatform, Component) {
    type.FIELD(railGroup).FIELD(controller).FIELD(targetProgress).FIELD(speed).FIELD(onRailEdgeCollision);
}

void RailPlatform::OnFixedStep() {
    const bool onRail = railGroup && railGroup->HasNodes();
    if (onRail && railGroup->totalDistance > 0) {
        // Dividing by the rail's length turns units into progress: speed 2 on a rail of 10 adds
        // 0.004 in a step of 0.02.
        targetProgress += speed * Time::FixedDelta() / railGroup->totalDistance;
    }
    // Clamping yields exactly 0 or 1 at the ends, which the comparisons below and in `IsAtEdge`
    // rely on.
    targetProgress = Math::Clamp01(targetProgress);

    if (targetProgress == 0 && speed < 0) onRailEdgeCollision(0);
    if (targetProgress == 1 && speed > 0) onRailEdgeCollision(1);
    if (onRail) controller->MoveTo(railGroup->GetPositionFromProgress(targetProgress));
}

ENGINE_TYPE(RailSpeedController, Component) {
    type.FIELD(railPlafrom).FIELD(targetSpeed).FIELD(currentSpeed).FIELD(maxSpeed).FIELD(maxAcceration);
    type.FIELD(maxBreaking).FIELD(onRailEdgeCollisionBounceness);
}

void RailSpeedController::OnEnable() {
    if (railPlafrom) railPlafrom->onRailEdgeCollision.Add(this, &RailSpeedController::OnRailEdgeCollision);
}

void RailSpeedController::OnDisable() {
    if (railPlafrom) railPlafrom->onRailEdgeCollision.Remove(this, &RailSpeedController::OnRailEdgeCollision);
}

void RailSpeedController::OnRailEdgeCollision(float edge) {
    currentSpeed *= -onRailEdgeCollisionBounceness;
    OnEdgeHit(edge);
}

void RailSpeedController::Drive() {
    // Magnitudes decide the rate, not directions. Going from 3 to -3, the first step uses the
    // braking rate because they are equal; after that the target is larger and the acceleration
    // applies, even while the platform is still slowing down.
    const float rate = std::abs(targetSpeed) > std::abs(currentSpeed) ? maxAcceration : maxBreaking;
    currentSpeed = Math::MoveTowards(currentSpeed, targetSpeed, rate * Time::FixedDelta());
    railPlafrom->speed = currentSpeed;
}

ENGINE_ENUM(RailPlatformMover::RailEdgeFlipCondition, None, Auto, PlayerRideOn, PlayerRideOff);
ENGINE_ENUM(RailPlatformMover::RailMiddleFlipAction, Keep, GoTo0, GoTo1);

ENGINE_TYPE(RailPlatformMover, RailSpeedController) {
    type.FIELD(fan).FIELD(playerSensor).FIELD(initialGoto1).FIELD(railSpeedToFanRotateDegree);
    type.FIELD(fixedFanRotateDirection).FIELD(railEdgeSide0FlipDelay).FIELD(railEdgeSide1FlipDelay);
    type.FIELD(railEdgeSide0FlipCondition).FIELD(railEdgeSide1FlipCondition);
    type.FIELD(fromSide0ToSide1MiddleRideOffFlipCondition).FIELD(fromSide1ToSide0MiddleRideOffFlipCondition);
    type.FIELD(autoFlipOnRailEdgeCollision).FIELD(autoFlipOnRailEdgeCollisionWithPlayerRide);
    type.FIELD(lastCollisionSide).FIELD(lastPlayerRide).FIELD(edgeFlipped).FIELD(railEdgeFlipEventDelayTime);
}

void RailPlatformMover::OnValidate() {
    // Reading and clearing in one go applies a shorthand once; with both set, the second wins.
    if (std::exchange(autoFlipOnRailEdgeCollision, false)) {
        railEdgeSide0FlipCondition = railEdgeSide1FlipCondition = RailEdgeFlipCondition::Auto;
    }
    if (std::exchange(autoFlipOnRailEdgeCollisionWithPlayerRide, false)) {
        railEdgeSide0FlipCondition = railEdgeSide1FlipCondition = RailEdgeFlipCondition::PlayerRideOn;
    }
}

void RailPlatformMover::OnEdgeHit(float edge) {
    const float side = edge > 0.5f ? 1 : 0;
    // The platform may press against an end for many steps while the delay runs, so repeated hits
    // on the same side must not restart it. The initial side, 0.5, matches neither end, so the
    // first hit counts as a change.
    if (side != lastCollisionSide) {
        lastCollisionSide = side;
        railEdgeFlipEventDelayTime = side == 0 ? railEdgeSide0FlipDelay : railEdgeSide1FlipDelay;
    }
    edgeFlipped = false;
}

void RailPlatformMover::OnFixedStep() {
    const bool playerRides = playerSensor && playerSensor->IsOverwrapping();
    if (railEdgeFlipEventDelayTime > 0) railEdgeFlipEventDelayTime -= Time::Delta();

    if (railEdgeFlipEventDelayTime <= 0 && !edgeFlipped) {
        if (ShouldFlipAtEdge(playerRides)) {
            targetSpeed = targetSpeed <= 0 ? maxSpeed : -maxSpeed;
            edgeFlipped = true;
        }
    } else if (lastPlayerRide && !playerRides) {
        AnswerRideOff();
    }

    targetSpeed = std::abs(maxSpeed) * Math::Sign(targetSpeed);
    Drive();
    TurnFan();
    // Stored last, since the checks above compare this step with the previous one.
    lastPlayerRide = playerRides;
}

bool RailPlatformMover::ShouldFlipAtEdge(bool playerRides) const {
    using enum RailEdgeFlipCondition;
    const RailEdgeFlipCondition condition =
        lastCollisionSide == 0 ? railEdgeSide0FlipCondition : railEdgeSide1FlipCondition;
    // Boarding counts only in the step in which it happens, so a player already aboard must get
    // off and on again. Riding off is tested as a state: an empty platform turns as soon as the
    // delay is over.
    return condition == Auto || (condition == PlayerRideOn && playerRides && !lastPlayerRide) ||
           (condition == PlayerRideOff && !playerRides);
}

void RailPlatformMover::AnswerRideOff() {
    const RailMiddleFlipAction action =
        targetSpeed > 0 ? fromSide0ToSide1MiddleRideOffFlipCondition : fromSide1ToSide0MiddleRideOffFlipCondition;
    if (action == RailMiddleFlipAction::GoTo1) targetSpeed = maxSpeed;
    if (action == RailMiddleFlipAction::GoTo0) targetSpeed = -maxSpeed;
}

void RailPlatformMover::TurnFan() const {
    if (!fan || railPlafrom->IsAtEdge()) return;
    const float speed = fixedFanRotateDirection ? std::abs(currentSpeed) : currentSpeed;
    // Turns become degrees: 2 units a second at a rate of 1 and a step of 0.02 make 0.04 turns, or
    // 14.4 degrees.
    const float degrees = speed * railSpeedToFanRotateDegree * Time::FixedDelta() * 360;
    fan->SetLocalRotation(fan->LocalRotation() * Quaternion::Euler({0, 0, degrees}));
}

ENGINE_TYPE(ConvertFanPowerToRailPlatformPower, RailSpeedController) {
    type.FIELD(fan).FIELD(powerConvertRate).FIELD(defaultSpeed).FIELD(autoFlipOnRailEdgeCollision);
    type.FIELD(currentFanPower).FIELD(funTargetSpeed);
}

void ConvertFanPowerToRailPlatformPower::OnFixedStep() {
    const float power = fan->CurrentRotationPower();
    currentFanPower = power / 360;
    funTargetSpeed = power * powerConvertRate + defaultSpeed;
    targetSpeed = std::min(funTargetSpeed, maxSpeed);
    Drive();
}

void ConvertFanPowerToRailPlatformPower::OnEdgeHit(float) {
    if (!autoFlipOnRailEdgeCollision) return;
    // The target is recomputed from these two in each step, so both are negated to reverse it: 5 +
    // 1 becomes -5 - 1.
    defaultSpeed = -defaultSpeed;
    powerConvertRate = -powerConvertRate;
}

}  // namespace kelbot
