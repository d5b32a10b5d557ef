#pragma once

#include "play/driver/driver.hpp"
#include "play/driver/terrain.hpp"

namespace kelbot {
class CharacterDodaz;
class CharacterEnemy;
class Dust;
class WeightSwitch;
}  // namespace kelbot

namespace drive {

/// Plays the hero. It may look at anything in the stage, but it acts only by touching the on-screen controls.
/// Whatever takes time runs frames, and throws when the hero dies or cannot do it.
class Player {
public:
    /// The one for the active scene.
    static Player& Of(Driver& driver);

    kelbot::CharacterDodaz& Hero() const;
    Vector2 Feet() const;
    Vector2 Velocity() const;
    bool IsGrounded() const;
    /// Input is off for good, since the goal has been reached.
    bool HasArrived() const;

    // The controls. None of these runs a frame.
    /// -1, 0 or 1.
    void Walk(int direction);
    /// Walks so as to come to rest at `x`.
    void SteerTo(float x);
    void PressJump();
    /// Holds the throw stick, which lifts the robot as soon as he is near.
    void Lift();
    bool IsCarrying() const;

    void Frame();
    /// Runs frames, calling `act` before each, until `done` or for at most `seconds`. False when that ran out.
    bool Keep(double seconds, FunctionRef<bool()> done, FunctionRef<void()> act);
    /// Stands, keeping to the middle of any vehicle.
    void Idle();

    /// Finds a way there, waiting for one if need be, and sees to dust and enemies on the way.
    void GoTo(Vector2 feet);
    /// Walks to `x`, whatever is in between.
    void RunTo(float x);
    /// Jumps at once, and steers for `x` until he lands.
    void JumpTo(FunctionRef<float()> x);
    /// Waits for the vehicle nearest to a point to come within reach, and jumps on.
    void Board(Vector2 near);
    /// Lifts the robot and throws him at wherever `target` then is. False if he could not be lifted in time.
    bool Throw(FunctionRef<Vector2()> target, double patience);
    /// Throws at a point from where he stands, and remembers both: when a switch there lapses before he is through
    /// what it opens, he goes back and throws again.
    bool ThrowAtSwitch(Vector2 target, double patience);
    bool ThrowAt(kelbot::CharacterEnemy& enemy, double patience);
    /// Throws at an enemy that is near enough to reach him before a throw at something else is done. False if none.
    bool Defend();
    /// Fetches the dust within `greed`, as far as there is a way there and back.
    void Sweep();
    /// The living enemy nearest to a point, or null.
    static kelbot::CharacterEnemy* EnemyNear(Vector2 point);

    /// How far he leaves his way for dust.
    float greed = 4.5f;
    /// Whether he throws the robot at enemies in his way.
    bool fights = true;
    /// Whether the cues marked `best` count.
    bool playsBest = false;
    /// When set, each hit he takes is drawn to `<shots>.hurt-N.png`, and his death to `<shots>.death.png`.
    std::string shots;

private:
    /// Like `Walk`, but at 0 the finger stays on the stick: putting it down again would cost a frame.
    void Tilt(int direction);
    /// He also counts as grounded while he rises past a ledge; this waits for him to come down on it.
    bool HasLanded() const;
    Collider2D* Vehicle() const;
    bool Follow(const std::vector<Move>& way, bool attentive);
    bool Make(const Move& move, const Move* next);
    /// Whether feet there stand on a crate, a cap or anything else that a hit breaks, over a drop.
    static bool IsBreakableFoothold(Vector2 feet);
    /// Waits, for a while, for the thrown robot to be done before he steps on what it would break.
    bool AwaitRobot(const Move& move);
    /// Throws at the nearest enemy in the way, or within `guard` of him, or a zap ball that would see him with his feet
    /// at `bound`, unless he stands on what a hit breaks.
    bool Fight(float heading, float guard = 3.5f, std::optional<Vector2> bound = {});
    /// Stops, until it is down, for the door of a gate that shuts between him and `to`, when the way that he chose
    /// leads through it and `move` would take him where he cannot come back from.
    bool AwaitShutting(const Move& move, Vector2 to);
    /// The plate that feet there stand on, or null.
    const kelbot::WeightSwitch* PlateUnder(Vector2 feet);
    /// Remembers the plate that he stands on, once it is pressed.
    void NotePlate();
    /// Goes back to throw at the last switch, or to stand on the last plate, again, when it is what holds the way
    /// shut. False if it is not.
    bool RenewSwitch();
    bool FetchDust();
    /// Stands back, for a while, from a zap ball that drifts where he is about to go.
    bool AwaitClear(const Move& move);
    /// Jumps out of spikes that he has been knocked into, to the nearest place that bears him, the way he is going
    /// if there is one.
    void LeaveHarm(float towards);
    /// Walks off an enemy that he has landed on, the way he is going.
    void StepOffEnemies(float towards);
    /// Jumps over a charge that is about to strike him, as he stands or walks.
    void Evade();
    /// Before he goes down to a place by a foe: throws at it from above, or waits for it to go.
    bool AwaitLanding(const Move& move);
    /// Waits clear of a stunned zap ball that would wake before he is past it on the way to `to`: it wakes harmful
    /// to the touch, and then a throw can stun it again.
    bool AwaitWaking(Vector2 to);

    Driver* driver = nullptr;
    int sceneHandle = 0;
    /// How many times the application had been paused when the fingers were last put down.
    int pausesSeen = 0;
    Terrain terrain;

    std::optional<Vector2> walkFinger, aimFinger, jumpFinger;
    int jumpFramesLeft = 0;
    /// By instance id.
    std::map<std::uint32_t, int> throwsAt;
    /// Until when he fights no more, since the robot could not be lifted.
    float unarmedUntil = 0;
    /// By instance id, in seconds.
    std::map<std::uint32_t, float> waitedFor;
    /// By instance id, where each lay when he gave it up. Dust that has since come down, or been knocked off, is
    /// worth another try.
    std::map<std::uint32_t, Vector2> dustGivenUp;
    int hurts = 0;
    /// A switch thrown at from `from`, or a plate at `target` that he pressed standing at `from`.
    struct SwitchThrow {
        Vector2 from, target;
        int renewals = 0;
        bool plate = false;
    };
    std::optional<SwitchThrow> lastSwitch;
    /// The stage's plates, found once.
    std::optional<std::vector<Ref<kelbot::WeightSwitch>>> plates;
    bool renewing = false;
};

}  // namespace drive
