/*
 * Moves a planned position along checkpoints and gives the body the velocity that takes it there
 * within the step. Checkpoints are offsets from a default position, which is saved from the body
 * at the start. Arrival picks the next checkpoint or, at a station, waits for a call such as the
 * player sensor's. The controller instead swaps the path for a single world point.
 */
#include "stage/gimmicks/platforms/moving_platform.hpp"

#include "character/sensors/physics_2d_sensor_base.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "util/collections/ilist_util.hpp"

namespace kelbot {

ENGINE_ENUM(Physics2DMovingPlatform::MoveType, Patrol, PingPong, Manual);

ENGINE_TYPE(Physics2DMovingPlatform::Checkpoint) { type.FIELD(point).FIELD(damping).FIELD(delay).FIELD(isStation); }

ENGINE_TYPE(Physics2DMovingPlatform, Component) {
    type.FIELD(_rigidbody2d).FIELD(defaultPosition).FIELD(position).FIELD(checkpoints).FIELD(moveType);
    type.FIELD(pingPongForwarding).FIELD(speed).FIELD(acceration).FIELD(velocity).FIELD(bestVelocity);
    type.FIELD(checkpointIndex).FIELD(lastCheckPointIndex).FIELD(delay).READABLE(StayOnStation);
    type.OPERATION(MoveNextCheckpoint).OPERATION(MoveToCheckpoint);
}

void Physics2DMovingPlatform::OnValidate() { _rigidbody2d = GetComponent<Rigidbody2D>(); }

void Physics2DMovingPlatform::OnStart() {
    SaveDefaultPosition();
    // Saving leaves `position` alone when the default already matches the body, so it is set here
    // in any case.
    position = defaultPosition;
}

void Physics2DMovingPlatform::SaveDefaultPosition() {
    const Vector3 bodyPosition = _rigidbody2d->Position();
    if (defaultPosition != bodyPosition) defaultPosition = position = bodyPosition;
}

void Physics2DMovingPlatform::ValidateSettings() {
    if (_rigidbody2d) SaveDefaultPosition();
    if (!checkpoints.empty()) checkpoints.front().point = Vector3::Zero;
}

void Physics2DMovingPlatform::OnFixedStep() {
    StepPosition();
    // The whole gap is divided by the step, which also makes up for earlier lag: 0.1 in 0.02
    // seconds gives 5.
    _rigidbody2d->SetVelocity((position.XY() - _rigidbody2d->Position()) / Time::FixedDelta());
}

void Physics2DMovingPlatform::StepPosition() {
    if (delay > 0) {
        delay -= Time::FixedDelta();
        return;
    }
    if (checkpoints.empty()) return;

    checkpointIndex = IListUtil::LoopIndex(checkpoints, checkpointIndex);
    const Checkpoint& checkpoint = checkpoints[checkpointIndex];
    const Vector3 target = defaultPosition + checkpoint.point;
    Approach(target, checkpoint.damping);

    // A platform that passes a point at speed rarely lands on it exactly, so being near counts: at
    // speed 5, damping 0 and a step of 0.02 the reach is 0.1. With damping 1 it is 0, and arrival
    // relies on the snap in `Approach`.
    const float reach = (1 - checkpoint.damping) * speed * Time::FixedDelta();
    const bool arrived = position == target || Vector3::Distance(position, target) < reach;
    stayOnStation = arrived && checkpoint.isStation;
    if (arrived && !checkpoint.isStation) MoveNextCheckpoint();
}

void Physics2DMovingPlatform::Approach(Vector3 target, float damping) {
    constexpr float step = Time::FixedDelta();
    const Vector3 way = target - position;
    const float distance = way.Length();

    // Taken at the middle of the step, or the platform would always brake half a step late.
    const float brakingTime = std::max(step / 2, std::sqrt(2 * distance / acceration) - step / 2);
    // Damping blends top speed with the highest speed that can still be braked off over the
    // distance left.
    const float wantedSpeed = Math::Lerp(speed, brakingTime * acceration, damping);
    bestVelocity = way.Normalized() * std::min(speed, wantedSpeed);
    velocity = Vector3::MoveTowards(velocity, bestVelocity, acceration * step);
    position += velocity * step;

    if (brakingTime < step && distance < speed * step) {
        velocity = Vector3::Zero;
        position = target;
    }
}

void Physics2DMovingPlatform::MoveNextCheckpoint() {
    if (delay > 0) return;
    lastCheckPointIndex = checkpointIndex;
    stayOnStation = false;
    if (moveType == MoveType::Manual || checkpoints.empty()) return;

    const int current = IListUtil::LoopIndex(checkpoints, checkpointIndex);
    // The delay belongs to the checkpoint being left; the index already names the next one while
    // it runs.
    delay = checkpoints[current].delay;
    const int next = moveType == MoveType::PingPong ? NextPingPongIndex(current) : current + 1;
    checkpointIndex = IListUtil::LoopIndex(checkpoints, next);
}

int Physics2DMovingPlatform::NextPingPongIndex(int current) {
    const auto next = [&] { return current + (pingPongForwarding ? 1 : -1); };
    // The lambda reads the flag afresh after the turn: at index 2 of 3 going forward, 3 is out of
    // range, so the result is 1. With a single checkpoint the result stays outside the list, and
    // the caller wraps it.
    if (IListUtil::IsIndexOutOfRange(checkpoints, next())) pingPongForwarding = !pingPongForwarding;
    return next();
}

ENGINE_TYPE(Physics2DMovingPlatformPlayerSensor, Component) { type.FIELD(movingPlatform).FIELD(playerSensor); }

void Physics2DMovingPlatformPlayerSensor::OnFixedStep() {
    if (playerSensor->IsOverwrapping() && movingPlatform->StayOnStation()) movingPlatform->MoveNextCheckpoint();
}

ENGINE_TYPE(MovingPlatformController, Component) { type.FIELD(movingPlatform).OPERATION(MoveTo); }

void MovingPlatformController::MoveTo(Vector3 targetPosition) {
    Physics2DMovingPlatform& platform = *movingPlatform;
    // A sole checkpoint is reused, which keeps its damping, delay and station flag; a longer or
    // empty path gives way to default settings.
    if (platform.checkpoints.size() != 1) platform.checkpoints.assign(1, {});
    platform.checkpoints.front().point = targetPosition;
    platform.moveType = Physics2DMovingPlatform::MoveType::Manual;
    // With a zero origin the checkpoint's offset is a world position.
    platform.defaultPosition = Vector3::Zero;
    platform.MoveToCheckpoint(0);
}

}  // namespace kelbot
