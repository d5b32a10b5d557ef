/*
 * Plays small physics scenes step by step and compares the string of marks a ContactRecorder wrote
 * with the exact string expected, so a missing, doubled or late hook shows up as a wrong
 * character. Bodies come from the fixture's helpers, a recorder is attached, the scene is changed
 * between calls to Steps, and the marks are read. Where a test reads with Take, the string starts
 * empty again and the next expectation covers just what happened since; where it reads `heard`,
 * the marks add up over the whole test.
 */
#include "engine/physics/composite_collider_2d.hpp"
#include "physics_test.hpp"

namespace engine {
namespace {

using enum RigidbodyType2D;
using Contacts = PhysicsTest;

TEST_F(Contacts, EveryPairOfBodyTypesEntersStaysAndExitsOnce) {
    Physics2D::SetGravity({0, 0});
    // The number says how many of the two colliders are triggers: 0 is a plain collision, 1 makes
    // just a's a trigger, 2 makes both. One flag is enough to turn the pair into a trigger pair,
    // so 1 and 2 expect the same marks.
    for (const int triggers : {0, 1, 2}) {
        for (const RigidbodyType2D typeA : {Dynamic, Kinematic, Static}) {
            for (const RigidbodyType2D typeB : {Dynamic, Kinematic, Static}) {
                SCOPED_TRACE(EnumName(typeA) + " and " + EnumName(typeB) + ", triggers: " + std::to_string(triggers));
                Rigidbody2D& a = Crate({0, 0}, typeA);
                Rigidbody2D& b = Crate({5, 0}, typeB);
                ColliderOf(a).SetIsTrigger(triggers >= 1);
                ColliderOf(b).SetIsTrigger(triggers == 2);
                ContactRecorder& heardByA = Listen(a);
                ContactRecorder& heardByB = Listen(b);
                Steps(40);  // long enough to fall asleep
                // Two unit crates with centres 1.015 apart have a gap of 0.015 between them, and
                // the expected marks still count that as a touch.
                b.SetPosition({1.015f, 0});
                // Three steps side by side give one enter and two stays; the exit falls in the
                // three steps after the crates part.
                Steps(3);
                b.SetPosition({5, 0});
                Steps(3);

                // Triggers report for each pairing of body types, even two static ones. A
                // collision needs at least one dynamic body, so Kinematic with Static, for
                // example, expects an empty string.
                const std::string expected = triggers ? "(--)" : typeA == Dynamic || typeB == Dynamic ? "<==>" : "";
                EXPECT_EQ(heardByA.heard, expected);
                EXPECT_EQ(heardByB.heard, expected);
                // Both crates go at once, or the next round's pair would be created on top of
                // them.
                DestroyImmediate(a.GetObject());
                DestroyImmediate(b.GetObject());
            }
        }
    }
}

TEST_F(Contacts, PairsOutlastChangesOfTypeScaleAndTriggerFlag) {
    ContactRecorder& floor = Listen(Floor());
    BoxCollider2D& area = Box({0, 1}, {6, 6});
    area.SetIsTrigger(true);
    // The area reaches from height -2 to 4 and so overlaps the floor. Ignoring that pair leaves
    // the crate as the one thing either recorder can hear of.
    Physics2D::IgnoreCollision(area, ColliderOf(floor));
    ContactRecorder& inArea = Listen(area);
    Rigidbody2D& dust = Crate({0, 0.51f});
    Steps();

    // The list ends on Dynamic because the crate has to fall asleep on the floor further down.
    for (const RigidbodyType2D type : {Static, Dynamic, Kinematic, Static, Dynamic}) {
        dust.SetBodyType(type);
        Steps(2);
    }
    // A width of -1 mirrors the crate, which must not break the pair either.
    for (const float width : {2.f, -1.f, 1.f}) {
        dust.GetTransform().SetLocalScale({width, 1, 1});
        Steps(2);
    }
    Steps(50);
    ASSERT_TRUE(dust.IsSleeping());
    // The first step gave the enter. Then come 5 types and 3 widths at 2 steps each and 50 steps
    // of rest, 10 + 6 + 50 = 66 stays, reported even while the body sleeps.
    EXPECT_EQ(floor.Take(), "<" + std::string(66, '='));

    // Without gravity the crate keeps its place while it is a trigger and nothing holds it up.
    dust.SetGravityScale(0);
    ColliderOf(dust).SetIsTrigger(true);
    Steps(2);
    ColliderOf(dust).SetIsTrigger(false);
    Steps(2);
    // A change of the flag closes the pair under its old kind and opens it under the new one in
    // the same step: ">(" then "-", and ")<" then "=".
    EXPECT_EQ(floor.Take(), ">(-)<=");

    // At scale zero the crate shrinks to a point about half a unit above the floor. That ends the
    // touch with the floor, but the point still lies within the area.
    dust.GetTransform().SetLocalScale(Vector3::Zero);
    Steps(2);
    EXPECT_EQ(floor.Take(), ">");
    // The area hears one unbroken stay through all of it: 66 + 4 + 2 = 72 steps after the enter,
    // since the crate's own trigger flag does not change the kind of a pair that is a trigger
    // already.
    EXPECT_EQ(inArea.Take(), "(" + std::string(72, '-'));
}

TEST_F(Contacts, LeavingTheSimulationGivesOneExit) {
    ContactRecorder& floor = Listen(Floor());
    // The first four ways leave the body in the scene at the same spot, so a leftover that still
    // made contacts would add marks to the rounds after it.
    const std::function<void(Rigidbody2D&)> ways[] = {
        [](Rigidbody2D& body) { ColliderOf(body).SetEnabled(false); },
        [](Rigidbody2D& body) { body.GetObject().SetActive(false); },
        [](Rigidbody2D& body) { body.SetSimulated(false); },
        [](Rigidbody2D& body) { DestroyImmediate(ColliderOf(body)); },
        [](Rigidbody2D& body) { DestroyImmediate(body.GetObject()); },
    };
    for (const bool trigger : {false, true}) {
        ColliderOf(floor).SetIsTrigger(trigger);
        for (const auto& leave : ways) {
            Rigidbody2D& crate = Crate({0, 0.5f});
            Steps();
            leave(crate);
            // Read before another step is taken: the exit has to come from within the call that
            // ends the touch. The steps after it must add nothing.
            EXPECT_EQ(floor.Take(), trigger ? "()" : "<>");
            Steps(2);
            EXPECT_EQ(floor.Take(), "");
        }
    }
}

TEST_F(Contacts, BothSidesHearOfATouchThatEitherHandlerEnds) {
    // The shot is once the body made first and once the one made second, so the result cannot hang
    // on which side is told first.
    for (const bool targetFirst : {false, true}) {
        Rigidbody2D& first = Crate({0, 0}, Kinematic);
        Rigidbody2D& second = Crate({0, 0}, Kinematic);
        ColliderOf(first).SetIsTrigger(true);
        Rigidbody2D& shot = targetFirst ? second : first;
        ContactRecorder& target = Listen(targetFirst ? first : second);
        // The shot switches itself off inside its own enter hook. The target must still get its
        // enter, and then the exit.
        Listen(shot).then = [&](Collider2D&) { shot.GetObject().SetActive(false); };
        Steps(2);
        EXPECT_EQ(target.heard, "()");
        // The shot is inactive by now, but the target would overlap the pair made in the next
        // round.
        DestroyImmediate(target.GetObject());
    }
}

TEST_F(Contacts, AHandlerMayDestroyWhatItTouchesAndSpawnMore) {
    ContactRecorder& floor = Listen(Floor());
    int spawned = 0;
    floor.then = [&](Collider2D& other) {
        // The recorder adds the mark before it calls this, so the last character is the current
        // event. Stays and exits are passed over, which keeps a crate from being counted twice.
        if (floor.heard.back() != '<') return;
        Destroy(other.GetObject());
        // Ten replacements follow the three crates made below, which makes 13 enters and 13 exits.
        // Places two units apart keep the unit crates from touching one another.
        if (++spawned <= 10) Crate({2.f * spawned, 0.5f});
    };
    for (int i = 0; i < 3; ++i) Crate({-2.f * i, 0.5f});
    Steps(10);
    EXPECT_EQ(std::ranges::count(floor.heard, '<'), 13);
    EXPECT_EQ(std::ranges::count(floor.heard, '>'), 13);
}

TEST_F(Contacts, ABodyHearsOfAPairOnlyWhileTheColliderIsItsOwn) {
    // A body with two pairs may hear of them in either order, so the marks are sorted. In ASCII
    // '<', '=' and '>' follow one another, which puts enters first and exits last.
    const auto sorted = [](ContactRecorder& recorder) {
        std::string heard = recorder.Take();
        std::ranges::sort(heard);
        return heard;
    };
    ContactRecorder& floor = Listen(Floor());
    Rigidbody2D& whole = Crate({0, 0.51f});
    BoxCollider2D& part = Box({2, 0}, Vector2::One, &whole.GetObject());
    ContactRecorder& onWhole = Listen(whole);
    ContactRecorder& onPart = Listen(part);
    Steps(2);
    // The crate has no recorder of its own for the child: the body's object hears of both
    // colliders, its own and the part's, while the part's object hears of one.
    EXPECT_EQ(sorted(onWhole), "<<==");
    EXPECT_EQ(onPart.Take(), "<=");
    floor.Take();

    // The part breaks off: the pair goes on, but no longer for the whole.
    part.GetObject().AddComponent<Rigidbody2D>();
    Steps(2);
    // Two stays are for the crate's own box and the exit is for the part.
    EXPECT_EQ(sorted(onWhole), "==>");
    EXPECT_EQ(onPart.Take(), "==");
    // For the floor nothing was interrupted: two pairs over two steps give four stays.
    EXPECT_EQ(floor.Take(), "====");

    // It is put back, and the whole hears of the pair anew.
    DestroyImmediate(part.RequireComponent<Rigidbody2D>());
    Steps(2);
    // One enter and one stay for the part, and two stays for the crate's own box.
    EXPECT_EQ(sorted(onWhole), "<===");
}

TEST_F(Contacts, ACollisionTellsTheImpactToTheColliderAndItsBody) {
    Physics2D::SetGravity({0, 0});
    BoxCollider2D& floor = Floor();
    Rigidbody2D& body = Make("{position: [0, 3], components: [Rigidbody2D]}").RequireComponent<Rigidbody2D>();
    BoxCollider2D& foot = Box({0, -1}, {1, 1}, &body.GetObject());
    ContactRecorder& onBody = Listen(body);
    ContactRecorder& onFoot = Listen(foot);
    ContactRecorder& onFloor = Listen(floor);
    body.SetVelocity({0, -12});
    Steps(10);

    EXPECT_EQ(onBody.heard, onFoot.heard);
    const Collision2D& collision = onBody.entered;
    // `collider` is the side of whoever hears the event and `otherCollider` the far side. The body
    // is told of the child's box although it has no collider itself.
    EXPECT_EQ(collision.collider, &foot);
    EXPECT_EQ(collision.otherCollider, &floor);
    EXPECT_EQ(collision.body, &body);
    EXPECT_FALSE(collision.otherBody);
    // The velocity is the other side's minus one's own: 0 - (-12) = 12 for the body, and -12 for
    // the floor. Normals point towards the listener in the same way, up for the body and down for
    // the floor.
    EXPECT_THAT(collision.relativeVelocity, IsAt(0, 12));
    ASSERT_EQ(collision.ContactCount(), 2);
    EXPECT_THAT(collision.Contacts()[0].normal, IsAt(0, 1));
    EXPECT_THAT(onFloor.entered.Contacts()[0].normal, IsAt(0, -1));
    EXPECT_THAT(onFloor.entered.relativeVelocity, IsAt(0, -12));
}

TEST_F(Contacts, AMergedTriggerIsOnePairHoweverManyPiecesItHas) {
    SceneObject& zone = Make(R"(
        components: [{Rigidbody2D: {bodyType: Static}}, {CompositeCollider2D: {isTrigger: true}}]
        children:
          - components: [{BoxCollider2D: {size: [6, 2], usedByComposite: true}}]
          - components: [{BoxCollider2D: {size: [2, 6], usedByComposite: true}}]
    )");
    Collider2D& cross = zone.RequireComponent<CompositeCollider2D>();
    // The point is in the tall bar, while (2, 2) is beyond both bars though inside the box round
    // them, so the merged shape has to be a true cross.
    EXPECT_TRUE(cross.OverlapPoint({0, 2.5f}));
    EXPECT_FALSE(cross.OverlapPoint({2, 2}));
    ContactRecorder& recorder = Listen(cross);
    Rigidbody2D& walker = Crate({-5, 0}, Kinematic);
    walker.SetVelocity({10, 0});
    Steps(50);
    // The walker passes from one arm through the middle into the other. A pair for each piece
    // would give a second enter.
    EXPECT_THAT(recorder.heard, testing::MatchesRegex("\\(-+\\)"));

    zone.Child(1).SetActive(false);
    // Asked without a step in between: the merged shape must already lack the tall bar.
    EXPECT_FALSE(cross.OverlapPoint({0, 2.5f}));
}

TEST_F(Contacts, IgnoringEndsAContactAndLastsUntilDeactivation) {
    Physics2D::SetGravity({0, 0});
    BoxCollider2D& floor = Floor();
    Rigidbody2D& crate = Crate({0, 0.515f});
    Collider2D& box = ColliderOf(crate);
    ContactRecorder& recorder = Listen(floor);
    Steps(40);
    recorder.Take();

    Physics2D::IgnoreCollision(box, floor);
    // Ignoring is a switch and not a count, and the order of the two colliders does not matter:
    // set twice, once in each order, it is lifted by one call.
    Physics2D::IgnoreCollision(floor, box);
    Steps(2);
    Physics2D::IgnoreCollision(box, floor, false);
    Steps();
    EXPECT_EQ(recorder.Take(), "><");

    box.SetEnabled(false);
    // Set while the collider is disabled, it must hold once the collider is back. The one exit
    // comes from disabling.
    Physics2D::IgnoreCollision(box, floor);
    box.SetEnabled(true);
    Steps(2);
    EXPECT_EQ(recorder.Take(), ">");

    // A new body for the floor takes its collider over, and the pair stays ignored.
    floor.GetObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // Pushed down at 1 unit a second, the crate enters the floor without a mark.
    crate.SetVelocity({0, -1});
    Steps(5);
    EXPECT_EQ(recorder.Take(), "");
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(box, floor));

    // Disabling the collider left the pair ignored above; here the object is deactivated too, and
    // that clears it.
    box.SetEnabled(false);
    crate.GetObject().SetActive(false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(floor, box));
}

TEST_F(Contacts, TheMatrixCoversAllLayersAndFollowsAChangeOfLayer) {
    BoxCollider2D& area = Box({0, 0});
    area.SetIsTrigger(true);
    area.GetObject().SetLayer(Layers::Index("RespawnPoints"));
    ContactRecorder& recorder = Listen(area);
    BoxCollider2D& floor = Floor();
    floor.GetObject().SetLayer(Layers::Index("Platforms"));
    Rigidbody2D& crate = Crate({0, 0.5f});
    Steps(2);
    crate.GetObject().SetLayer(Layers::Index("Player"));
    Steps(2);
    EXPECT_TRUE(area.IsTouchingLayers(LayerMask::Named({"Player"})));
    EXPECT_TRUE(crate.IsTouching(floor));

    crate.GetObject().SetLayer(Layers::Index("NoCollision"));
    Steps(20);
    // The first two steps add nothing, as a crate on its starting layer does not meet the area.
    // "(-" comes from the steps on Player and ")" from the move to NoCollision, which also lets
    // the crate fall through the floor.
    EXPECT_EQ(recorder.heard, "(-)");
    EXPECT_LT(crate.Position().y, -1);
}

}  // namespace
}  // namespace engine
