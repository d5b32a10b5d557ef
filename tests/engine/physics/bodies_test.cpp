/*
 * Checks Rigidbody2D and its colliders, joints and transforms against motion worked out by hand.
 * Tests build bodies with Crate, Box or Make, write to them, advance with Steps (fixed steps) or
 * Frames (rendered frames), and then compare. The numbers rest on a fixed step of 0.02 s and a
 * default gravity of 30 downwards, so a change to either shifts most expected values. Much of it
 * concerns which side wins when a body and its transform are both written, and when a write takes
 * effect.
 */
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/polygon_collider_2d.hpp"
#include "physics_test.hpp"

namespace engine {
namespace {

using enum RigidbodyType2D;
using Bodies = PhysicsTest;

TEST_F(Bodies, ForcesDragAndGravityFollowTheAuthoredMass) {
    Rigidbody2D& body = Crate({0, 0});
    body.SetMass(25);
    body.SetGravityScale(0.5f);
    body.AddForce({50, 0}, ForceMode2D::Impulse);
    // Impulse over mass: 50 / 25 = 2.
    EXPECT_THAT(body.Velocity(), IsAt(2, 0));

    // Neither another collider nor a spell as a static body may change the mass.
    ColliderOf(body).SetEnabled(false);
    body.GetObject().AddComponent<CircleCollider2D>().SetRadius(3);
    // Turning static drops the velocity of 2, so the speed checked below comes from the new force
    // alone.
    body.SetBodyType(Static);
    body.SetBodyType(Dynamic);
    body.AddForce({2500, 0});
    Steps(2);
    // The force acts for one step only: 2500 / 25 * 0.02 = 2. Gravity acts in both: 30 * 0.5 *
    // 0.04 = 0.6. A mass taken from the new circle would change the 2.
    EXPECT_THAT(body.Velocity(), IsAt(2, -0.6f));

    body.SetGravityScale(0);
    body.SetDrag(10);
    Steps();
    // Drag divides the velocity by 1 + 10 * 0.02 = 1.2 in one step, so -0.6 becomes -0.5.
    EXPECT_THAT(body.Velocity(), IsAt(2 / 1.2f, -0.5f));
}

TEST_F(Bodies, SleepBringsToRestAndAWriteWakesAtOnce) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& body = Crate({0, 0});
    // 150 over one step of 0.02 s is an impulse of 3, the same push as the last write gives at
    // once.
    const std::function<void()> writes[] = {
        [&] { body.SetVelocity({3, 0}); },
        [&] { body.SetAngularVelocity(90); },
        [&] { body.AddForce({150, 0}); },
        [&] { body.AddForce({3, 0}, ForceMode2D::Impulse); },
    };
    for (const auto& write : writes) {
        body.SetVelocity({5, 5});
        body.SetAngularVelocity(45);
        Steps();
        body.Sleep();
        EXPECT_TRUE(body.IsSleeping());
        EXPECT_THAT(body.Velocity(), IsAt(0, 0));
        EXPECT_EQ(body.AngularVelocity(), 0);
        write();
        EXPECT_FALSE(body.IsSleeping());
        Steps();
        // Sleep cleared the earlier speed, so what moves here can only come from the write.
        EXPECT_GT(std::abs(body.Velocity().x) + std::abs(body.AngularVelocity()), 1);
    }
}

TEST_F(Bodies, AnglesReadBackExactlyAndAreNotWrapped) {
    Rigidbody2D& body = Crate({0, 0}, Kinematic);
    body.SetAngularDrag(0);
    for (float angle = -400.3f; angle < 400; angle += 7.77f) {
        body.SetRotation(angle);
        body.SetAngularVelocity(angle);
        // Compared exactly on purpose: a trip through radians and back could change the last
        // digits of a float.
        ASSERT_EQ(body.Rotation(), angle);
        ASSERT_EQ(body.AngularVelocity(), angle);
    }
    body.SetRotation(350);
    body.SetAngularVelocity(500);
    Steps(2);
    // 350 + 500 * 0.04 = 370. The body counts on past a full turn while the transform reports the
    // same pose as 10.
    EXPECT_NEAR(body.Rotation(), 370, 0.01f);
    EXPECT_NEAR(body.GetTransform().EulerAngles().z, 10, 0.01f);
}

TEST_F(Bodies, AMoveArrivesInOneStepAndLeavesNoVelocity) {
    for (const RigidbodyType2D type : {Dynamic, Kinematic}) {
        // 40 units in one step means 2000 per second, so no speed limit may cut the move short.
        for (const float distance : {0.3f, 40.f}) {
            Rigidbody2D& body = Crate({0, 0}, type);
            // Moves the centre of mass away from the body's origin, so a turn about that centre
            // would shift the origin unless the move allows for it.
            ColliderOf(body).SetOffset({1, 0});
            body.SetDrag(5);
            body.SetRotation(170);
            body.MovePosition({9, 9});
            // Replaces the target set just before; only the last one counts.
            body.MovePosition({distance, 0});
            body.MoveRotation(-170);
            // A move waits for the next step, so the body has not left yet.
            EXPECT_THAT(body.Position(), IsAt(0, 0));
            Steps();
            EXPECT_THAT(body.GetTransform().Position().XY(), IsAt(distance, 0));
            // From 170 to -170 the short way is 20 degrees forward, which the unwrapped angle
            // shows as 190.
            EXPECT_EQ(body.Rotation(), 190);
            EXPECT_THAT(body.Velocity(), IsAt(0, 0));
            EXPECT_EQ(body.AngularVelocity(), 0);
            Steps();
            // The step after the move is an ordinary one again: gravity pulls the dynamic body and
            // leaves the kinematic one alone.
            EXPECT_EQ(body.Velocity().y < 0, type == Dynamic);
            DestroyImmediate(body.GetObject());
        }
    }
}

TEST_F(Bodies, ATeleportCancelsAMoveAndKeepsTheVelocity) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& body = Crate({0, 0});
    body.SetVelocity({50, 0});
    body.MovePosition({-5, 0});
    body.SetPosition({10, 0});
    // Writing the scale touches the transform, whose position is still the old one. That stale
    // position must not overwrite the teleport.
    body.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_THAT(body.Position(), IsAt(10, 0));
    // The transform catches up only in the step.
    EXPECT_THAT(body.GetTransform().Position().XY(), IsAt(0, 0));
    Steps();
    // 10 + 50 * 0.02 = 11: the velocity still counts, the move to -5 does not.
    EXPECT_THAT(body.GetTransform().Position().XY(), IsAt(11, 0));

    body.MovePosition({-5, 0});
    body.GetTransform().SetPosition({20, 0, 3});
    Steps();
    // A transform write cancels the move as well, and its z survives the step, which works in x
    // and y only.
    EXPECT_EQ(body.GetTransform().Position(), Vector3(21, 0, 3));
}

TEST_F(Bodies, OutOfTheSimulationTheTransformIsAllThereIs) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D& body = Crate({0, 0});
    body.SetVelocity({0, 9});
    body.GetObject().SetActive(false);
    // Deactivation drops the velocity, so the 9 upwards must not come back later.
    EXPECT_THAT(body.Velocity(), IsAt(0, 0));
    body.SetPosition({3, 0});
    body.SetRotation(400);
    // Without a simulation there is no step to carry out this move, and it must not wait for one.
    body.MovePosition({-5, 0});
    body.SetVelocity({50, 0});
    body.GetObject().SetActive(true);
    Steps();
    // 3 + 50 * 0.02 = 4: position and velocity written while inactive hold from activation on.
    EXPECT_THAT(body.Position(), IsAt(4, 0));
    EXPECT_NEAR(body.Rotation(), 400, 0.01f);

    body.SetSimulated(false);
    body.SetVelocity({1, 2});
    body.GetTransform().SetPosition({0, 7});
    Steps();
    // Unlike deactivation, leaving the simulation this way keeps the velocity and the attached
    // collider; only queries stop finding the body.
    EXPECT_THAT(body.Velocity(), IsAt(1, 2));
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 7}));
    EXPECT_EQ(body.AttachedColliderCount(), 1);
    body.SetSimulated(true);
    // Found without a step in between, at the place the transform was given meanwhile.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 7}));
    EXPECT_THAT(body.Velocity(), IsAt(1, 2));
}

TEST_F(Bodies, WithoutAutomaticSyncOnlyWhatIsNewFollowsItsTransform) {
    Rigidbody2D& body = Crate({0, 0}, Kinematic);
    BoxCollider2D& wall = Box({0, 10});
    Physics2D::SetAutoSyncTransforms(false);
    body.GetTransform().SetPosition({5, 0});
    wall.GetTransform().SetPosition({5, 10});
    Rigidbody2D& spawned = Crate({0, 20});
    EXPECT_EQ(spawned.AttachedColliderCount(), 1);
    spawned.GetTransform().SetLocalScale({12, 1, 1});

    EXPECT_THAT(body.Position(), IsAt(0, 0));
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 10}));
    // A unit crate stretched to 12 reaches from -6 to 6, so x = 5 is inside only if the new body
    // took its scale without a sync.
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 20}));
    Physics2D::SyncTransforms();
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 10}));
}

TEST_F(Bodies, InterpolationIsSmoothAndLeavesTheSimulationAlone) {
    Rigidbody2D& shown = Crate({0, 0}, Kinematic);
    Rigidbody2D& plain = Crate({0, 5}, Kinematic);
    shown.SetInterpolate(true);
    shown.SetVelocity({6, 0});
    plain.SetVelocity({6, 0});
    Transform& transform = shown.GetTransform();
    for (int frame = 0; frame < 30; ++frame) {
        const float before = transform.Position().x;
        Frames();
        // The first frames have no full pair of poses to blend between. After that, 6 units per
        // second at 60 frames per second is 0.1 per frame, even though steps come only 50 times a
        // second.
        if (frame >= 2) {
            ASSERT_NEAR(transform.Position().x - before, 0.1f, 1e-3f);
        }
        // A turn about y belongs to the transform alone; it must neither break the smooth motion
        // nor reach the body's rotation.
        transform.SetLocalEulerAngles({0, frame % 2 ? 180.f : 0, 0});
    }
    // Compared exactly: showing blended poses may not feed back into the simulation.
    EXPECT_EQ(shown.Position().x, plain.Position().x);
    EXPECT_EQ(shown.Rotation(), 0);

    transform.SetPosition({-9, 0});
    shown.SetVelocity({0, 0});
    Frames();
    EXPECT_THAT(transform.Position().XY(), IsAt(-9, 0));
    // The last frame, 29, is odd and left the transform turned by 180 degrees, so its right still
    // points to -x.
    EXPECT_THAT(transform.Right().XY(), IsAt(-1, 0));
}

/// Runs a write once, in the next fixed step's hooks.
class StepHook : public Component {
public:
    std::function<void()> then;

private:
    void OnFixedStep() override {
        // Emptied before the call, so the write cannot run again in a later step.
        if (then) std::exchange(then, {})();
    }
};

TEST_F(Bodies, AStepShownBetweenStepsLeavesFromWhereTheBodyWasPutBeforeIt) {
    // A frame as long as a step shows the pose before its step; one twice as long, that before its second step.
    struct Case {
        const char* what;
        RigidbodyType2D type;
        bool moves, turns;  // to (4, 1) and to 30 degrees
        std::function<void(Rigidbody2D&)> write;
    };
    // Each write puts the body somewhere without travel, so the shown pose must jump there instead
    // of blending from the old one.
    const Case cases[] = {
        {"teleported", Kinematic, true, false, [](Rigidbody2D& body) { body.SetPosition({4, 1}); }},
        {"turned", Kinematic, false, true, [](Rigidbody2D& body) { body.SetRotation(30); }},
        {"its transform written", Kinematic, true, true,
         [](Rigidbody2D& body) { body.GetTransform().SetPositionAndRotation({4, 1}, Quaternion::AroundZ(30)); }},
        {"moved while static", Static, true, false, [](Rigidbody2D& body) { body.MovePosition({4, 1}); }},
        {"turned while static", Static, false, true, [](Rigidbody2D& body) { body.MoveRotation(30); }},
        {"placed while disabled", Kinematic, true, true, [](Rigidbody2D& body) {
             body.SetEnabled(false);
             body.GetTransform().SetPositionAndRotation({4, 1}, Quaternion::AroundZ(30));
             body.SetEnabled(true);
         }},
        {"placed while not interpolated", Kinematic, true, false, [](Rigidbody2D& body) {
             body.SetInterpolate(false);
             body.SetPosition({4, 1});
             body.SetInterpolate(true);
         }},
    };
    for (const Case& test : cases) {
        for (const bool inHook : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", test.what, inHook ? " in a step's hook" : " between frames"));
            Rigidbody2D& body = Crate({0, 0}, test.type);
            body.SetInterpolate(true);
            if (test.type == Kinematic) body.SetVelocity({6, 0});
            // Gives interpolation an older pose that it could wrongly blend from.
            Steps(3);
            // Read before the write: a body that is only turned starts from where it has got to by
            // now.
            const Vector2 start = test.moves ? Vector2(4, 1) : body.Position();
            const float angle = test.turns ? 30 : 0;
            if (inHook) {
                // The captured references stay good because the hook fires in the Steps call
                // below, before the body is destroyed.
                body.GetObject().AddComponent<StepHook>().then = [&] { test.write(body); };
            } else {
                test.write(body);
            }
            const Transform& transform = body.GetTransform();
            Steps();
            EXPECT_THAT(transform.Position().XY(), IsNear(start, 1e-5f));
            EXPECT_NEAR(transform.EulerAngles().z, angle, 1e-3f);
            Frames(1, 0.04);
            // One step came before this frame and one more lies before its second step, so the
            // pose shown is two steps on: 6 * 0.04 = 0.24 from the start.
            EXPECT_THAT(transform.Position().XY(), IsNear(start + body.Velocity() * 0.04f, 1e-4f));
            DestroyImmediate(body.GetObject());
        }
    }
}

TEST_F(Bodies, AFastBallDoesNotPassAThinWall) {
    Physics2D::SetGravity({0, 0});
    for (const RigidbodyType2D wallType : {Static, Kinematic, Dynamic}) {
        Rigidbody2D& wall = Crate({5, 0}, wallType, {0.05f, 10});
        // Heavy enough that even the dynamic wall hardly gives way and the ball returns at nearly
        // full speed.
        wall.SetMass(10000);
        // These are 0.36 and 1.8 units per step, both more than ball and wall together (0.2 +
        // 0.05), so checking only the end of a step could miss the wall.
        for (const float speed : {18.f, 90.f}) {
            SceneObject& object = Make(R"(components:
              - Rigidbody2D: {collisionDetectionMode: Continuous}
              - CircleCollider2D: {radius: 0.1, material: {bounciness: 1}})");
            Rigidbody2D& ball = object.RequireComponent<Rigidbody2D>();
            ContactRecorder& recorder = Listen(ball);
            ball.SetVelocity({speed, 0});
            Steps(20);
            EXPECT_NEAR(ball.Velocity().x, -speed, 0.1f);
            // One <, at most one = and one >: the ball meets the wall once and does not rattle
            // against it.
            EXPECT_THAT(recorder.heard, testing::MatchesRegex("<=?>"));
            DestroyImmediate(object);
        }
        DestroyImmediate(wall.GetObject());
    }
}

TEST_F(Bodies, AKinematicPlatformCarriesItsRiderAndItsChildren) {
    Rigidbody2D& platform = Crate({0, -0.5f}, Kinematic, {6, 1});
    Rigidbody2D& lamp = Crate({0, -3}, Kinematic);
    Rigidbody2D& loose = Crate({0, -6});
    loose.SetGravityScale(0);
    lamp.GetObject().SetParent(&platform.GetObject());
    loose.GetObject().SetParent(&platform.GetObject());
    Rigidbody2D& rider = Crate({0, 0.51f});
    Steps(50);
    // The rider has to be asleep here, so that the platform's start must also wake it.
    ASSERT_TRUE(rider.IsSleeping());

    platform.SetVelocity({2, 1});
    Steps(100);
    // 100 steps are 2 s: 2 * 2 = 4 across and -0.5 + 1 * 2 = 1.5 up.
    EXPECT_THAT(platform.GetTransform().Position().XY(), IsAt(4, 1.5f));
    // Friction alone takes the rider sideways, hence the wider tolerance.
    EXPECT_THAT(rider.Position(), IsAt(4, 2.5f, 0.2f));
    EXPECT_THAT(lamp.Position(), IsAt(4, -1));
    // A dynamic body goes its own way although its object is a child of the platform.
    EXPECT_THAT(loose.GetTransform().Position().XY(), IsAt(0, -6));
}

TEST_F(Bodies, ASleeperWakesWhenItsSupportMovesAway) {
    BoxCollider2D& shutter = Floor();
    Rigidbody2D& crate = Crate({0, 0.51f});
    Steps(50);
    ASSERT_TRUE(crate.IsSleeping());
    shutter.GetTransform().SetPosition({200, 0});
    Steps(20);
    // In 0.4 s a free fall covers about 30 * 0.4 * 0.4 / 2 = 2.4, well past this mark; a crate
    // left asleep would stay near 0.5.
    EXPECT_LT(crate.Position().y, -1);
}

TEST_F(Bodies, ANewMaterialReachesTheContactsThatExist) {
    Floor();
    Rigidbody2D& crate = Crate({0, 0.51f});
    // Keeps friction from tipping the crate, so that it slides flat.
    crate.SetFreezeRotation(true);
    crate.SetVelocity({6, 0});
    Steps(10);
    // Friction 0.4 times gravity 30 slows the crate by 12 per second; over 10 steps, 0.2 s, that
    // is 2.4.
    EXPECT_NEAR(crate.Velocity().x, 6 - 0.4f * 30 * 0.2f, 0.05f);
    const auto ice = MakeAsset<PhysicsMaterial2D>();
    ice->friction = 0;
    ColliderOf(crate).SetMaterial(ice);
    Steps(20);
    // The crate never left the floor, so the contact is the old one. With its former friction the
    // crate would have stopped by now.
    EXPECT_NEAR(crate.Velocity().x, 3.6f, 0.3f);
}

TEST_F(Bodies, FrozenAxesHoldAlsoAfterATeleport) {
    Rigidbody2D& body = Crate({0, 0});
    body.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    Steps();
    body.SetPosition({3, 0});
    body.SetVelocity({5, 0});
    body.SetAngularVelocity(90);
    Steps(10);
    // The frozen axis must hold at the new x, neither pulling the body back to 0 nor letting the
    // velocity of 5 through.
    EXPECT_NEAR(body.Position().x, 3, 1e-3f);
    EXPECT_LT(body.Position().y, -0.5f);
    // 90 degrees per second for 0.2 s is 18, with a little room for drag.
    EXPECT_GT(body.Rotation(), 15);

    body.SetConstraints(RigidbodyConstraints2D::FreezeAll);
    const Vector2 held = body.Position();
    Steps(10);
    EXPECT_THAT(body.Position(), IsAt(held.x, held.y));
    EXPECT_EQ(body.AngularVelocity(), 0);
}

TEST_F(Bodies, ASeesawTipsToItsLimitAndSurvivesDeactivation) {
    SceneObject& seesaw = Make(R"(
        position: [2, 0]
        components:
          - Rigidbody2D
          - BoxCollider2D: {size: [6, 0.4]}
          - HingeJoint2D: {anchor: [1, 0], useLimits: true, limits: [-10, 20]})");
    Steps();
    seesaw.SetActive(false);
    seesaw.SetActive(true);
    Steps(100);
    // The pivot lies right of the centre, so the left side is heavier and sinks. That turns the
    // seesaw the positive way, to the limit of 20 and not -10.
    EXPECT_NEAR(seesaw.RequireComponent<Rigidbody2D>().Rotation(), 20, 3);
    // The anchor's world point, 2 + 1 = 3, has to stay put, also after the joint went away and
    // came back.
    EXPECT_THAT(seesaw.GetTransform().TransformPoint({1, 0}).XY(), IsAt(3, 0, 0.02f));
}

TEST_F(Bodies, CollidersBelongToTheNearestBody) {
    Rigidbody2D& whole = Crate({0, 0});
    BoxCollider2D& part = Box({2, 0}, {1, 1}, &whole.GetObject());
    Box({0, 9}, {1, 1}, &whole.GetObject()).SetIsTrigger(true);
    EXPECT_EQ(whole.AttachedColliderCount(), 3);
    // Midway between two equal boxes at x = 0 and x = 2. The trigger at y = 9 is attached but must
    // not weigh, or the centre would rise.
    EXPECT_THAT(whole.WorldCenterOfMass(), IsAt(1, 0));

    Rigidbody2D& fragment = part.GetObject().AddComponent<Rigidbody2D>();
    EXPECT_EQ(part.AttachedBody(), &fragment);
    EXPECT_EQ(whole.AttachedColliderCount(), 2);
    // With the nearer body gone, the collider falls back to the next one up.
    DestroyImmediate(fragment);
    EXPECT_EQ(whole.AttachedColliderCount(), 3);

    part.GetObject().SetParent(nullptr);
    Steps(10);
    EXPECT_FALSE(part.AttachedBody());
    // Without a body the collider stays where it was while the former owner falls.
    EXPECT_THAT(part.WorldBounds().center.XY(), IsAt(2, 0));

    // A body destroyed before its object was first active is never told of its end, and must not keep a collider.
    BoxCollider2D& shelf = Box({1, 0}, {1, 1}, &whole.GetObject());
    shelf.GetObject().SetActive(false);
    Destroy(&shelf.GetObject().AddComponent<Rigidbody2D>());
    shelf.GetObject().SetActive(true);
    EXPECT_EQ(shelf.AttachedBody(), &whole);
    Steps(2);
    // The body's own box, the trigger and the shelf; the box called part left with its parent.
    EXPECT_EQ(whole.AttachedColliderCount(), 3);
    EXPECT_TRUE(Physics2D::OverlapPoint(whole.Position() + Vector2(1, 0)));
}

TEST_F(Bodies, CollapsedMirroredAndNonFiniteValuesDoNoHarm) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    Floor();
    for (const RigidbodyType2D type : {Dynamic, Static}) {
        // The paths are a concave outline, one that encloses no area and an empty one, so cutting
        // up the polygon meets its awkward cases too.
        SceneObject& object = Make(R"(components:
          - Rigidbody2D
          - BoxCollider2D: {edgeRadius: 0.1}
          - CircleCollider2D: {offset: [1, 0]}
          - PolygonCollider2D: {paths: [[[0, 0], [2, 0], [2, 2], [1, 0.5], [0, 2]], [[5, 5], [6, 6], [5, 5]], []]})");
        Rigidbody2D& body = object.RequireComponent<Rigidbody2D>();
        body.SetBodyType(type);
        // A neighbour, so that the odd shapes also have something to collide with.
        Crate({0.5f, 1});
        // The values run on the same body one after another, so whatever NaN or infinity leaves
        // behind would show up under a later value.
        for (const float value : {0.f, -1.f, 1e-30f, 1e-4f, nan, Math::Infinity, -Math::MaxFloat, 1e5f}) {
            SCOPED_TRACE(value);
            object.GetTransform().SetLocalScale({value, 1, 1});
            Steps();
            object.GetTransform().SetLocalScale({value, value, value});
            Steps();
            // Back to a normal scale, so that the sizes below are tested on their own.
            object.GetTransform().SetLocalScale(Vector3::One);
            object.RequireComponent<BoxCollider2D>().SetSize({value, value});
            object.RequireComponent<CircleCollider2D>().SetRadius(value);
            body.SetMass(value);
            body.SetDrag(value);
            body.SetGravityScale(value);
            body.SetVelocity({value, 0});
            body.SetAngularVelocity(value);
            body.AddForce({value, value});
            Steps();
            object.GetTransform().SetPosition({value, 0});
            object.GetTransform().SetEulerAngles({0, 0, value});
            body.MovePosition({value, 0});
            Physics2D::Raycast({value, 0}, {value, 1}, value);
            Steps();
            // One bad number in the position would spread to whatever touches the body, so it must
            // stay finite after each value.
            ASSERT_TRUE(std::isfinite(body.Position().Length()));
        }
    }
}

TEST_F(Bodies, TwoRunsOfAThousandBodiesEndAlike) {
    const auto pourIntoAPit = [&] {
        // A solid block with a pit cut into its top: flat from -9 to 9 at y = 0, with slopes up to
        // y = 20 at both sides.
        Make(
            "components: [{PolygonCollider2D: {paths: [[[-30, 20], [-30, -2], [30, -2], [30, 20], [9, 0], [-9, "
            "0]]]}}]");
        SceneObject& area = Make("components: [{BoxCollider2D: {size: [9, 3], isTrigger: true}}]");
        area.AddComponent<ContactRecorder>().then = [](Collider2D& other) {
            // Each entry draws the next random number, so even a change in the order of contact
            // events would alter the result.
            if (other.AttachedBody()) other.AttachedBody()->AddForce({Random::Range(-9.f, 9.f), 20});
        };
        SceneObject& grain = Make("{position: [0, 1], components: [Rigidbody2D, {BoxCollider2D: {size: [0.4, 0.4]}}]}");
        std::vector<SceneObject*> grains{&grain};
        for (int i = 1; i < 1000; ++i) {
            // 40 columns, with the integer division i / 40 as the row. Grain 85 is column 5, row
            // 2: x = 5 * 0.45 - 9 = -6.75, y = 1.5 + 2 * 0.45 = 2.4. Turned by i degrees,
            // neighbours can overlap at the start and push apart.
            grains.push_back(&Instantiate(grain, {i % 40 * 0.45f - 9, 1.5f + i / 40 * 0.45f}, Quaternion::AroundZ(i)));
        }
        Frames(60);

        std::vector<float> poses;
        for (const SceneObject* object : grains) {
            const Rigidbody2D& body = object->RequireComponent<Rigidbody2D>();
            poses.insert(poses.end(), {body.Position().x, body.Position().y, body.Rotation()});
        }
        return poses;
    };
    const std::vector<float> first = pourIntoAPit();
    // The second run needs the same starting state, random sequence included, or the exact
    // comparison below fails.
    Restart();
    EXPECT_EQ(first, pourIntoAPit());
}

}  // namespace
}  // namespace engine
