/*
 * Checks a dust piece through its physics, its owner's callbacks and the shared registry: swept,
 * caught, let loose, frozen out of view, pushed aside, and counted. Most tests load a yard, put
 * pieces in it and step the simulation, while a recording owner notes what it is told. Pieces come
 * from a pool and the registry outlives a scene, so several tests also check that nothing of an
 * earlier flight, owner or scene is left behind. Colour schemes and the stock storage are tested
 * without any pieces.
 */
#include "player/dust/dust_test.hpp"

#include "engine/physics/physics_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/dust_color_schemes.hpp"
#include "player/dust/dust_processes.hpp"
#include "player/dust/dust_push_agent.hpp"
#include "player/dust/dust_storage.hpp"
#include "util/components/lifetime.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = Dust::StateID;

/// A sweeper and a catcher at its object's position, which notes what it hears and how many pieces were in flight.
class Owner : public Component, public IDustSweeper, public IDustCatcher {
public:
    static Owner& At(Vector2 position) {
        SceneObject& object = SceneObject::Create("Owner");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Owner>();
    }

    void OnSweepStart(Dust&) override { Note("start"); }
    void OnSweepEnd(Dust&) override { Note("end"); }
    void OnSweepSuccess(Dust&) override { Note("success"); }
    void OnSweepFailed(Dust&) override { Note("failed"); }
    // For an owner at (0, 1) this is (2, 4), which makes a piece coming from the ground at the
    // right climb before it reaches the nozzle.
    Vector3 ControlPosition() const override { return NozzlePosition() + Vector3(2, 3); }
    Vector3 NozzlePosition() const override { return GetTransform().Position(); }
    Vector3 DistanceRootPosition() const override { return NozzlePosition(); }

    float TargetBagRadius() const override { return 0.5f; }
    Ref<Transform> CatcherAnchor() const override { return &GetTransform(); }
    MinMax CycronSpeedRange() const override { return {1, 2}; }

    std::vector<std::string> heard;

private:
    void Note(const char* what) {
        // The count is taken inside the callback, so "end 1" means that the piece still counts as
        // in flight while its owner is being told.
        heard.push_back(fmt::format("{} {}", what, DustManager::Instance()->GetSweepingDustCount(this)));
    }
};

int OwnerListeners() { return EventMessageManager::SubscriberCount<DustOwnerDeadEventMessage>(); }

// Looks at body, collider, trail and sorting layer as well as the state, so that a flight or catch
// which is only half undone fails.
void ExpectLoose(const Dust& dust) {
    EXPECT_EQ(dust.state, State::Normal);
    EXPECT_TRUE(dust.cachedRigidbody2D()->Simulated());
    EXPECT_GT(dust.cachedRigidbody2D()->GravityScale(), 0);
    EXPECT_LT(dust.cachedRigidbody2D()->Drag(), Dust::DRAG_WHILE_SWEPT);
    EXPECT_FALSE(dust.boxCollider2D->IsTrigger());
    EXPECT_FALSE(dust.trail->Enabled());
    EXPECT_EQ(dust.mainSpriteRenderer->SortingLayerName(), "Default");
}

TEST_F(DustTest, APieceArcsIntoTheNozzleAndComesBackFromThePoolAsNew) {
    LoadYard("");
    Owner& owner = Owner::At({0, 1});
    const Ref<Dust> dust = PutDust({4, 0.25f});
    Wait(0.5);
    dust->StartSwept(&owner);
    // Both must be false: a piece in flight can be neither swept again nor caught, even by its own
    // sweeper.
    EXPECT_FALSE(dust->CanSweep() || dust->CanCatch(&owner));

    float highest = 0;
    int steps = 0;
    // The limit of 100 steps turns a piece that never arrives into a failure below instead of an
    // endless loop.
    for (; dust->state == State::Swept && steps < 100; ++steps) {
        highest = std::max(highest, dust->posiiton().y);
        Steps();
    }
    EXPECT_GT(highest, 1.5f);
    // A step is a fiftieth of a second, so the flight takes 0.44 to 0.5 seconds.
    EXPECT_THAT(steps, testing::AllOf(testing::Ge(22), testing::Le(25)));
    EXPECT_THAT(owner.heard, ElementsAre("start 1", "success 1", "end 1"));
    EXPECT_EQ(Registry().GetSweepingDustCount(&owner), 0);
    EXPECT_EQ(Registry().CountInWorld() + Registry().CountInScreen() + OwnerListeners(), 0);

    // The pool must hand out the very same object, so any state or scale that the flight left on
    // it would show in the checks that follow.
    EXPECT_EQ(PutDust({4, 1}), dust);
    ExpectLoose(*dust);
    EXPECT_GT(dust->GetTransform().LocalScale().x, 0.8f);
}

TEST_F(DustTest, APieceFallsFreeWhenItsSweeperDiesOrIsDestroyed) {
    LoadYard("");
    // The first round announces the death by message, the second destroys the owner without a
    // word.
    for (const bool announced : {true, false}) {
        Owner& owner = Owner::At({0, 1});
        const Ref<Dust> dust = PutDust({4, 0.25f});
        const Vector3 scale = dust->GetTransform().LocalScale();
        dust->StartSwept(&owner);
        Steps(18);
        if (announced) {
            // The owner is both sweeper and catcher, so the cast picks the role whose death is
            // announced.
            DustOwnerDeadEventMessage::Trigger(static_cast<IDustSweeper*>(&owner));
            EXPECT_THAT(owner.heard, ElementsAre("start 1", "failed 1", "end 1"));
        } else {
            DestroyImmediate(owner.GetObject());
            // Without a message the piece gets a step to notice the loss. The owner is gone by
            // then, so what it heard can't be read in this round.
            Steps();
        }
        ExpectLoose(*dust);
        EXPECT_EQ(dust->GetTransform().LocalScale(), scale);
        EXPECT_EQ(Registry().GetSweepingDustCount(nullptr) + OwnerListeners(), 0);
    }
}

TEST_F(DustTest, ATimeoutFailsTheFlightAndADespawnOnlyEndsIt) {
    LoadYard("");
    Owner& owner = Owner::At({0, 1});
    const Ref<Dust> timed = PutDust({4, 1});
    // Far shorter than a flight of about half a second, so the time runs out on the way.
    timed->lifetime->timeLength = 0.1f;
    timed->StartSwept(&owner);
    Wait(0.2);
    EXPECT_EQ(timed->state, State::Despawn);

    const Ref<Dust> taken = PutDust({4, 1});
    taken->StartSwept(&owner);
    taken->poolableObject->TriggerDespawnEvent();
    // The first three notes are the timeout's and the last two the despawn's, which reports an end
    // but no failure.
    EXPECT_THAT(owner.heard, ElementsAre("start 1", "failed 1", "end 1", "start 1", "end 1"));
}

TEST_F(DustTest, CaughtPiecesWhirlUntilTheirOwnCatcherDies) {
    LoadYard("");
    Owner& catcher = Owner::At({0, 5});
    Owner& other = Owner::At({6, 5});
    for (const float x : {-1.f, 0.f, 1.f}) PutDust({x, 1})->StartCatched(&catcher);
    // Taken before the other catcher's piece is made, so that it holds just the first three.
    const std::vector<Ref<Dust>> held = Pieces();
    const Ref<Dust> elsewhere = PutDust({6, 1});
    elsewhere->StartCatched(&other);
    Wait(1);
    for (const Ref<Dust>& dust : held) {
        // The bag has a radius of 0.5, so 0.71 leaves a little room around it. A piece that was
        // not held would be on the ground, far below.
        EXPECT_THAT(dust->posiiton().XY(), IsNear(0, 5, 0.71f));
        EXPECT_FALSE(dust->CanSweep());
    }

    DustOwnerDeadEventMessage::Trigger(static_cast<IDustCatcher*>(&catcher));
    for (const Ref<Dust>& dust : held) ExpectLoose(*dust);
    EXPECT_TRUE(elsewhere->IsCatched());
    // The one listener left belongs to the piece of the other catcher, which the message must not
    // reach.
    EXPECT_EQ(OwnerListeners(), 1);
    EXPECT_THAT(DustOwnerDeadEventMessage::willBeEndCatchedPostprocess(), IsEmpty());

    // This catcher goes without a message, and its piece must fall like the rest: after three
    // seconds all lie between 0 and 0.8.
    Destroy(other.GetObject());
    Wait(3);
    for (const Ref<Dust>& dust : Pieces()) EXPECT_THAT(dust->posiiton().y, testing::FloatNear(0.4f, 0.4f));
}

TEST_F(DustTest, RestingDustFreezesAwayFromTheCameraAndThawsInView) {
    Load(R"(
extends: Yard
remove: [Camera]
objects:
  - {name: Start, position: [0, 3]}
  - {use: Stages/Parts/CameraRig, set: {Initialize/CameraControllerInitializeBehaviour.startTransform: Start}})");
    Steps(2);
    const Ref<Dust> dust = PutDust({0, 40});
    // Four times the limit checked below, so the speed must be cut within one step, even out of
    // view. A piece that still moves must not freeze.
    dust->cachedRigidbody2D()->SetVelocity({0, 100});
    Steps();
    EXPECT_FALSE(dust->visible());
    EXPECT_EQ(dust->cachedRigidbody2D()->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_LE(dust->cachedRigidbody2D()->Velocity().Length(), 25);

    // At rest and out of view, the body turns static, which keeps it hanging at this height.
    dust->cachedRigidbody2D()->SetVelocity(Vector2::Zero);
    Steps(10);
    EXPECT_EQ(dust->cachedRigidbody2D()->BodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(Registry().CountInScreen(), 0);

    // Only a thawed body can fall from here to the ground.
    dust->GetTransform().SetPosition({0, 3});
    Wait(2);
    EXPECT_EQ(Registry().CountInScreen(), 1);
    EXPECT_LT(dust->posiiton().y, 0.5f);
}

TEST_F(DustTest, TheRegistryRanksByDistanceAndForgetsAScene) {
    LoadYard("");
    // Seen from (0, 1), these are put 3, 1, 1 and 0 away. The nearest is then switched off, which
    // keeps it out of the ranking but not out of the world's count.
    const Ref<Dust> far = PutDust({3, 1}), right = PutDust({1, 1}), left = PutDust({-1, 1}), hidden = PutDust({0, 1});
    hidden->GetObject().SetActive(false);
    const Vector3 from(0, 1);
    const auto notRight = [&](const Dust& dust) { return right != &dust; };
    EXPECT_EQ(Registry().GetNearest(from), right);
    // The second argument limits how many come back and the third how far away they may be; far,
    // put 3 away, is left out by a range of 3. The filter works before the limit: cutting to two
    // first would leave left alone.
    EXPECT_THAT(Registry().GetNearests(from, 9, 9), ElementsAre(right, left, far));
    EXPECT_THAT(Registry().GetNearests(from, 9, 3), ElementsAre(right, left));
    EXPECT_THAT(Registry().GetNearests(from, 2, 9, notRight), ElementsAre(left, far));
    EXPECT_THAT(Registry().GetNearests(from, 0, 9), IsEmpty());

    far->StartSwept(&Owner::At({0, 0}));
    EXPECT_EQ(Registry().CountInWorld(), 4);
    Load("objects: []", "Next");
    EXPECT_EQ(Registry().CountInWorld(), 0);
    EXPECT_EQ(Registry().CountInScreen(), 0);
    EXPECT_EQ(Registry().GetSweepingDustCount(nullptr), 0);
    EXPECT_EQ(Registry().GetNearest(from), nullptr);
}

TEST_F(DustTest, ColoursComeFromTheFirstSchemeWhoseEntryEndsWithTheScene) {
    const auto schemes = ReadValue<Asset<DustColorSchemes>>(ParseYaml(R"(
colorSchemes:
  - {stageNames: [Stages/Beach], colorSets: [{color: "#0000ff", weight: 0}, {color: "#ff0000"}]}
  - {stageNames: [Beach, Cave]})", "schemes"));
    const auto info = [&](std::string_view scene) {
        // Yellow is none of the expected results, so a colour that was never written would be
        // noticed.
        Color color = Color::Yellow;
        schemes->GetInfo(scene, color);
        return color;
    };
    // Blue has weight 0, so twenty draws must all give red. "Stages/Beach" ends with "Beach", but
    // no entry ends with "BigBeach", which gets white. Cave's scheme has no colour sets: GetInfo
    // gives black for it, GetColor white.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(info("Beach"), Color::Red);
    EXPECT_EQ(info("BigBeach"), Color::White);
    EXPECT_EQ(info("Cave"), Color::Black);
    EXPECT_EQ(schemes->GetColor("Cave"), Color::White);
}

TEST_F(DustTest, ThePushAgentShovesDustAsideAndGoesWithItsTarget) {
    LoadYard(R"(
- name: Ball
  position: [-2, 0.3]
  children:
    - name: Agent
      layer: PushMovingObjectsOnly
      position: [5, 5]
      components:
        - Rigidbody2D: {bodyType: Kinematic, simulated: false}
        - CircleCollider2D: {radius: 0.5}
        - DustPushAgent: {enabled: false, cachedRigidbody2D: ., cachedCollider: ., constrainTo: ..})");
    const Ref<Dust> dust = PutDust({0, 0.25f});
    const Ref<DustPushAgent> agent = &Get<DustPushAgent>("Agent");
    agent->SetEnabled(true);
    // Once enabled, the agent leaves its parent and jumps from its own offset of (5, 5) to the
    // ball.
    EXPECT_EQ(agent->GetObject().Parent(), nullptr);
    EXPECT_THAT(Where("Agent"), IsNear(-2, 0.3f));
    // Thirty steps of 0.1 take the ball from -2 to 1, through the piece at 0, which must end up
    // ahead of it.
    for (int i = 1; i <= 30; ++i) {
        MoveTo("Ball", {-2 + 0.1f * i, 0.3f});
        Steps();
    }
    EXPECT_GT(dust->posiiton().x, 1);

    agent->SetEnabled(false);
    EXPECT_FALSE(Body("Agent").Simulated());
    // The agent is no longer a child of the ball and is disabled, yet it must still go when the
    // ball does.
    Destroy(Find("Ball"));
    Frames(3);
    EXPECT_EQ(agent, nullptr);
}

/// Moves a wall in the fixed step, and looks for it at once.
class WallMover : public Component {
public:
    void OnFixedStep() override {
        GetTransform().SetPosition({50, 0});
        seenAtOnce = Physics2D::OverlapPoint({50, 0}) != nullptr;
    }

    bool seenAtOnce = false;
};

TEST_F(DustTest, TheBracketHoldsBackTheTransformWritesOfAFixedStep) {
    Load("- {name: Wall, components: [BoxCollider2D]}");
    DustPreprocess::Initialize();
    Steps(2);
    const WallMover& mover = Find("Wall").AddComponent<WallMover>();
    Steps();
    // Inside the step the query still misses the wall at its new place; after it, syncing is on
    // again and the same query finds it.
    EXPECT_FALSE(mover.seenAtOnce);
    EXPECT_TRUE(Physics2D::AutoSyncTransforms());
    EXPECT_NE(Physics2D::OverlapPoint({50, 0}), nullptr);
}

TEST(DustStorageTest, CountsByTypeAndByItem) {
    using enum Dust::DustType;
    DustStorage storage;
    int count = 1;
    // Doubling gives 2, 4, 8, 16 and 32, so the total tells which types were counted. Resetting
    // Leaf takes out the 8, and the 100 set for type 4 is dropped without an error, though reading
    // that type throws.
    for (const Dust::DustType type : {Core, Fancy, Leaf, Iron, Undef}) storage.AddStock(type, count *= 2);
    storage.ResetStock(Leaf);
    storage.Set(Dust::DustType{4}, 100);
    EXPECT_EQ(storage.Total(), 2 + 4 + 16 + 32);
    EXPECT_THROW(storage.Get(Dust::DustType{4}), InvalidOperationError);

    storage.AddStock2("sock", 2);
    storage.AddStock2("sock", 3);
    // Asking for an unknown item gives 0 and must not add an entry, as the size of 1 below
    // confirms.
    EXPECT_EQ(storage.Get2("kite"), 0);
    EXPECT_EQ(storage.Total2(), 5);
    EXPECT_EQ(storage.StockedItemCollectionIDs().size(), 1);
}

}  // namespace
}  // namespace kelbot
