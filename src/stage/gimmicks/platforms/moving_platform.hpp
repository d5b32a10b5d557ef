#pragma once

#include "util/prelude.hpp"

namespace engine {
class Rigidbody2D;
}

namespace kelbot {

class Physics2DSensorBase;

/// Takes a kinematic body through a list of checkpoints, speeding up and braking for each. It moves the body by its
/// velocity, so whatever stands on it is carried along.
class Physics2DMovingPlatform : public Component {
public:
    enum class MoveType { Patrol, PingPong, Manual };

    struct Checkpoint {
        static void Describe(Type<Checkpoint>& type);
        Checkpoint Clone() const { return *this; }

        /// From `defaultPosition`.
        Vector3 point;
        /// 1 brakes to a halt on the point; 0 passes it at top speed.
        float damping = 1;
        /// Seconds to stand here before going on.
        float delay = 0;
        /// The platform stays here until `MoveNextCheckpoint` is called.
        bool isStation = false;
    };

    static void Describe(Type<Physics2DMovingPlatform>& type);

    /// Does nothing while a delay is running.
    void MoveNextCheckpoint();
    void MoveToCheckpoint(int moveToIndex) { checkpointIndex = moveToIndex; }
    void SaveDefaultPosition();
    /// For editing tools: the path starts where the body is.
    void ValidateSettings();
    bool StayOnStation() const { return stayOnStation; }

    Ref<Rigidbody2D> _rigidbody2d;
    Vector3 defaultPosition;
    /// Where the body is to be at the end of the step.
    Vector3 position;
    std::vector<Checkpoint> checkpoints;
    MoveType moveType = MoveType::Patrol;
    bool pingPongForwarding = true;
    float speed = 1;
    float acceration = 1;
    Vector3 velocity;
    Vector3 bestVelocity;
    int checkpointIndex = 0;
    int lastCheckPointIndex = 0;
    /// Seconds of standing still that are left.
    float delay = 0;

private:
    void OnValidate() override;
    void OnStart() override;
    void OnFixedStep() override;

    void StepPosition();
    void Approach(Vector3 target, float damping);
    int NextPingPongIndex(int current);

    bool stayOnStation = false;
};

/// Sends a platform on from a station as soon as a player is aboard.
class Physics2DMovingPlatformPlayerSensor : public Component {
public:
    static void Describe(Type<Physics2DMovingPlatformPlayerSensor>& type);

    Ref<Physics2DMovingPlatform> movingPlatform;
    Ref<Physics2DSensorBase> playerSensor;

private:
    void OnFixedStep() override;
};

/// Lets code steer a platform to any point.
class MovingPlatformController : public Component {
public:
    static void Describe(Type<MovingPlatformController>& type);

    /// Replaces the platform's path by this one point of the world.
    void MoveTo(Vector3 targetPosition);

    Ref<Physics2DMovingPlatform> movingPlatform;
};

}  // namespace kelbot
