/*
 * Calls the hero and his components directly and checks what follows: who counts as the one hero,
 * how he takes hits and dies, and how his trail, his markers and the replacement of his robot
 * behave. LoadHero comes first, because it halts the robot's behaviour tree and lets the stage
 * settle with the hero at (-4, 0), the point that several expected positions are measured from.
 * Game time moves on through calls such as Steps, Wait, Until and Press, so an effect that needs a
 * step is checked after one.
 */
#include "player/hero_test.hpp"

#include "character/filters/filters.hpp"
#include "character/health/damage_on_touch.hpp"
#include "character/movement/character_phisics_2d_jump.hpp"
#include "core/contracts/dodaz_marker_charge_event_message.hpp"
#include "core/switches/debug_flags.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/material.hpp"
#include "player/hero/character_dodaz_backlog_for_follower.hpp"
#include "player/hero/character_dodaz_marker_deploy.hpp"
#include "player/hero/character_dodaz_start_with_kelbot.hpp"
#include "player/hero/dodaz_level_bounds.hpp"
#include "player/hero/kelbot_attract_marker.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;

TEST_F(HeroTest, IsFoundOnlyWhileThereIsExactlyOne) {
    LoadHero();
    CharacterDodaz& hero = Hero();
    EXPECT_EQ(CharacterDodaz::TryGetInstance(), &hero);

    CharacterDodaz& twin = Instantiate(hero);
    EXPECT_EQ(CharacterDodaz::TryGetInstance(), nullptr);
    // Disabling takes him off the list and enabling adds him at its end, so the twin comes first
    // below although it was made later.
    hero.SetEnabled(false);
    EXPECT_EQ(CharacterDodaz::TryGetInstance(), &twin);
    hero.SetEnabled(true);
    EXPECT_THAT(CharacterDodaz::AllInstances(), ElementsAre(&twin, &hero));
}

TEST_F(HeroTest, CommandsDriveTheAnimator) {
    LoadHero();
    Animator& animator = *Hero().cachedAnimator;
    Hero().ExecuteCommandAction(20);
    EXPECT_FALSE(animator.GetBool("Turn")) << "he faces that way already";
    Hero().ExecuteCommandAction(21);
    EXPECT_TRUE(animator.GetBool("Turn"));
    EXPECT_EQ(animator.GetFloat("FaceX"), -1);

    Hero().ExecuteCommandAction(30);
    EXPECT_TRUE(animator.GetBool("Lift"));
    // Throwing has to take Lift back as well, or the animator would hold both flags at once.
    Hero().ExecuteCommandAction(40);
    EXPECT_FALSE(animator.GetBool("Lift"));
    EXPECT_TRUE(animator.GetBool("Throw"));

    EXPECT_THAT(Hero().GetCommandableActionIDs(), ElementsAre(0, 10, 20, 21, 30, 40));
    // Index 3 is the place of ID 21 in the list above, so names and IDs must keep the same order.
    EXPECT_EQ(Hero().GetCommandableActionNames()[3], "左ターン");
    EXPECT_EQ(Hero().GetExecutingCommandStatusAction(10), TaskStatus::Success);
    // 11 is not among the listed IDs, and an unknown ID answers Error rather than Success.
    EXPECT_EQ(Hero().GetExecutingCommandStatusAction(11), TaskStatus::Error);
}

TEST_F(HeroTest, PassesThroughTheEnemyThatHitHimForAWhile) {
    LoadHero(R"(
  - {use: Character/Plain, name: Biter, layer: Enemies, position: [4, 0], components: [CharacterEnemy]}
  - {use: Character/Plain, name: Other, layer: Enemies, position: [8, 0], components: [CharacterEnemy]}
)");
    const auto passesThrough = [&](const char* enemy) {
        return Physics2D::GetIgnoreCollision(Get<Collider2D>("Dodaz"), Get<Collider2D>(enemy));
    };
    // With a window of one second, Biter hits at 0 and Other at 0.5. At 1.1 the first window has
    // run out, while the second lasts until 1.5. Each enemy therefore needs a time of its own: a
    // shared one would free both or neither.
    Hero().timeIgnoreCollisionAfterHitEnemy = 1;

    Hero().health->Damage(1, &Find("Biter"), 0, 0);
    EXPECT_TRUE(passesThrough("Biter"));
    EXPECT_FALSE(passesThrough("Other"));
    // The flash writes to the hero's copy of the material, and the original has to keep its 0.
    EXPECT_GT(Hero().m_charaMat_cpy->GetFloat("_Alpha"), 0);
    EXPECT_EQ(Hero().m_charaMat_org->GetFloat("_Alpha"), 0);
    Wait(0.5);
    Hero().health->Damage(1, &Find("Other"), 0, 0);
    Wait(0.6);
    EXPECT_FALSE(passesThrough("Biter"));
    EXPECT_TRUE(passesThrough("Other"));

    // Other goes at 1.1, with 0.4 s of its window left. The wait runs to 1.7, so the window ends
    // when there is no collider left to restore.
    Destroy(Find("Other"));
    Wait(0.6);
}

TEST_F(HeroTest, TakesAHitWithNoFlashMaterialAndHealsBySwitch) {
    LoadHero();
    // Without the copy the flash has nothing to write to, yet the hit must still cost health and
    // play its animation.
    Hero().m_charaMat_cpy = nullptr;
    Hero().health->Damage(10, nullptr, 0, 0);
    Steps(3);
    EXPECT_EQ(Hero().health->CurrentHealth, 20);
    EXPECT_TRUE(Hero().cachedAnimator->CurrentState().IsName("damage"));

    DebugFlags::Instance()->SetDodazSuperHeal(Permission::Allow);
    // With 20 left, a hit of 25 would be fatal. While the switch is on he ends at 30 instead, the
    // health he had before the first hit.
    Hero().health->Damage(25, nullptr, 0, 0);
    EXPECT_EQ(Hero().health->CurrentHealth, 30);
}

TEST_F(HeroTest, OneGrantGivesOneBombThatHurtsEachEnemyOnce) {
    LoadHero(R"(
  - use: Character/Plain
    name: Target
    layer: Enemies
    position: [4, 0]
    set: {Health: {InitialHealth: 1000, MaximumHealth: 1000}}
)");
    // No grant has been given yet, so the event must pass without a bomb.
    AdsBombEventMessage::TriggerSpawnAdsBomb();
    EXPECT_EQ(FindObject("DodazBomb"), nullptr);

    Hero().SetAdsBombEnable(true);
    // Both kinds of event ask for a bomb, but the single grant is used up by the first. A second
    // bomb would show in the target's health below.
    AdsButtonEventMessage::TriggerSpawnAdsBomb();
    AdsBombEventMessage::TriggerSpawnAdsBomb();
    // The damage is read while the blast exists, since the wait that follows lasts until the bomb
    // is gone.
    const int damage = Get<DamageOnTouch>("Blast").DamageCaused;
    ASSERT_TRUE(Until([] { return !FindObject("DodazBomb"); }));
    EXPECT_EQ(Get<Health>("Target").CurrentHealth, 1000 - damage);
    EXPECT_FALSE(Hero().health->IsDamage());

    // Values that the handlers have no case for throw instead of being ignored.
    EXPECT_THROW(Hero().OnEvent(AdsBombEventMessage{AdsBombEventType(4)}), InvalidSwitchException);
    EXPECT_THROW(Hero().OnEvent(AdsButtonEventMessage{AdsButtonEventType(5)}), InvalidSwitchException);
}

TEST_F(HeroTest, TrailGivesTheOldestStepAndMarksWhereAJumpBegan) {
    LoadHero();
    CharacterDodazBacklogForFollower& trail = *Hero().backlogForFollower;
    trail.maxBufferSize = 10;
    Steps();
    // Ten entries have nine gaps between them, and the newest belongs to the current step, so the
    // oldest is 9 * 0.02 = 0.18 s old.
    EXPECT_NEAR(Time::Fixed() - Hero().GetLastBacklogTimestamp(), 0.18f, 0.001f);

    Hero().jump->JumpStart();
    // Nine steps on, the oldest of the ten entries is the one from the moment of the jump, still
    // on the ground at x = -4. One step more pushes it out, and the jump flag goes with it.
    Steps(9);
    EXPECT_TRUE(Hero().GetLastBacklogJump());
    EXPECT_THAT(Hero().GetLastBacklogWorldPosition().XY(), IsNear(-4, 0, 0.03f));
    Steps();
    EXPECT_FALSE(Hero().GetLastBacklogJump());

    // Even a limit of 0 keeps one entry, so there is still a last step to ask for. The surplus
    // goes within a single step.
    trail.maxBufferSize = 0;
    Steps();
    EXPECT_EQ(trail.backlogs.Count(), 1);
}

TEST_F(HeroTest, ReplacesALostRobotAtTheStartPoint) {
    LoadHero("  - {name: RobotStart, position: [6, 0.5], components: [DavozStartPoint]}\n");
    EXPECT_THAT(Where("Davoz"), IsNear(6, 0.5f, 0.5f));

    // With the start point gone too, the new robot is placed by the hero's own position plus the
    // spawn offset. Both are destroyed at once so that neither is there when the next step looks.
    DestroyImmediate(Find("RobotStart"));
    DestroyImmediate(Robot().GetObject());
    Steps();
    EXPECT_THAT(Where("Davoz"), IsNear(-4 + Hero().startWithKelbot->spawnOffset.x, 0.5f, 0.1f));
    EXPECT_EQ(Robot().GetOwner(), &Hero());
}

TEST_F(HeroTest, ReportsARobotTemplateThatIsNoRobotOnce) {
    LoadHero("  - {name: Impostor, active: false}\n");
    Hero().startWithKelbot->kelbotPrefabs = {nullptr, &Find("Impostor")};
    DestroyImmediate(Robot().GetObject());
    DebugFlags::Instance()->SetDavozSpawnTypeOverride(Permission::Allow);
    ExpectError("has no CharacterKelbot");
    // Taken as indexes into the two templates, -1 and 2 fall outside, 0 meets the null entry and 1
    // the Impostor. Each type gets three steps, yet the message may be logged once in all, so a
    // bad template is not reported again on every try.
    for (int type : {-1, 0, 2, 1}) {
        DebugFlags::Instance()->SetDavozSpawnType(type);
        Steps(3);
    }
    EXPECT_EQ(Logged("has no CharacterKelbot"), 1);
    // Robot() would dereference the robot that is not there, so the hero's reference is tested
    // itself.
    EXPECT_FALSE(Hero().kelbot());
}

TEST_F(HeroTest, DiesWithoutAPushThreeUnitsBelowTheLevelAndRespawnsWithGravity) {
    LoadHero();
    // Without gravity he stays at -8.9, just above the depth that kills him, which shows that
    // being this low is not enough.
    Hero().SetRigidbodyGravityEnable(false);
    MoveTo("Dodaz", {0, -8.9f});
    Steps(2);
    EXPECT_FALSE(Hero().characterPhysics2D->ConditionState.Is(CharacterConditions::Dead));

    Hero().SetRigidbodyGravityEnable(true);
    Steps(30);
    EXPECT_TRUE(Hero().characterPhysics2D->ConditionState.Is(CharacterConditions::Dead));
    // Thirty steps are 0.6 s, and he is still within 0.1 of -9.05: death ends the fall and pushes
    // him nowhere. The next line shows that a push was set, so its absence comes from this kind of
    // death.
    EXPECT_THAT(Where("Dodaz"), IsNear(0, -9.05f, 0.1f));
    EXPECT_NE(Hero().health->DeathForce, Vector2::Zero);
    EXPECT_TRUE(Hero().cachedAnimator->CurrentState().IsName("down"));

    Hero().characterPhysics2D->RespawnAt(Find("Start").GetTransform(), Face::Right);
    Steps(3);
    EXPECT_EQ(Body("Dodaz").GravityScale(), 1);
    EXPECT_TRUE(Hero().cachedAnimator->CurrentState().IsName("idle"));
}

TEST_F(HeroTest, TheTopEdgeHoldsHimAndLeavesHisGravity) {
    LoadHero();
    MoveTo("Dodaz", {0, 25});
    Steps(2);
    EXPECT_THAT(Where("Dodaz"), IsNear(0, 20, 0.1f));
    EXPECT_EQ(Body("Dodaz").GravityScale(), 1);
}

TEST_F(HeroTest, TheCallButtonTogglesWaitingAndPlantsOrRecallsAMarker) {
    LoadHero();
    QFInput::IMButton& call = AddButton(&InputManager::CallKelbotButton);
    CharacterDodazMarkerDeploy& markers = *Hero().markerDeploy;
    Blackboard& robotBoard = *Robot().behaviourTreeOwner->GetBlackboard();

    call.TriggerButtonDown();
    Steps(2);
    // The button is still down, yet the trigger is gone a step later, so a held button counts as
    // one press.
    EXPECT_TRUE(Hero().TriggerDeployMarker());
    Steps();
    EXPECT_FALSE(Hero().TriggerDeployMarker());
    EXPECT_TRUE(Robot().requestWait);
    EXPECT_TRUE(robotBoard.GetValue<bool>("_MarkerActive"));
    EXPECT_THAT(robotBoard.GetValue<Vector3>("_MarkerPosition").XY(), IsNear(-4, 0, 0.05f));

    Press(call);
    EXPECT_FALSE(Robot().requestWait);
    EXPECT_FALSE(robotBoard.GetValue<bool>("_MarkerActive"));
    EXPECT_EQ(markers.currentDeployCharging, 2) << "a recall gives no charge back";

    Hero().jump->JumpStart();
    // The marker was recalled above and ten steps put him well into the jump. A press that was
    // kept would plant a marker on landing, within the second that follows.
    Steps(10);
    Press(call);
    Wait(1);
    EXPECT_FALSE(markers.IsDeoloyingMarker()) << "a press in the air is not kept";
}

TEST_F(HeroTest, MarkersTimeOutAndTheirChargesComeBack) {
    struct Gauge : IEventMessageSubscriber<DodazMarkerChargeEventMessage> {
        void OnEvent(DodazMarkerChargeEventMessage message) override { last = message; }
        DodazMarkerChargeEventMessage last;
    } gauge;
    LoadHero();
    EventMessageUtil::StartEventMessageSubscribe<DodazMarkerChargeEventMessage>(&gauge);
    QFInput::IMButton& call = AddButton(&InputManager::CallKelbotButton);
    CharacterDodazMarkerDeploy& markers = *Hero().markerDeploy;

    // Planting costs a charge and a recall costs none, but a recall needs one in hand. The presses
    // run 3 to 2, recall, 2 to 1, recall, 1 to 0, and the sixth is refused, so the third marker
    // stays.
    for (int press = 0; press < 6; ++press) Press(call);
    EXPECT_EQ(gauge.last.current, 0);
    EXPECT_TRUE(markers.IsDeoloyingMarker()) << "the last recall had no charge";
    Wait(9);
    EXPECT_FALSE(markers.IsDeoloyingMarker());
    EXPECT_FALSE(Robot().behaviourTreeOwner->GetBlackboard()->GetValue<bool>("_MarkerActive"));

    // About 15 s have passed since the markers were planted and 1.5 charges are back, which makes
    // 10 s a charge. Another 16 s goes past the 30 s that all three need, and progress rests at 0
    // once full.
    Wait(5.7);
    EXPECT_EQ(gauge.last.current, 1);
    EXPECT_NEAR(gauge.last.progress, 0.5f, 0.02f);
    Wait(16);
    EXPECT_EQ(gauge.last.current, 3);
    EXPECT_EQ(gauge.last.progress, 0);
    // The gauge lives on this function's stack and is subscribed by pointer, so it has to be taken
    // off before the test returns.
    EventMessageUtil::EndEventMessageSubscribe<DodazMarkerChargeEventMessage>(&gauge);
}

TEST_F(HeroTest, FiltersTellTheHeroAndTheTwoRobotsApart) {
    LoadHero();
    CharacterDodaz* hero = nullptr;
    // The body's collider is turned down once its object loses the tag, while the feet, an object
    // of their own, are still taken for the hero.
    Find("Dodaz").SetTag("Untagged");
    EXPECT_FALSE(FilterTrigger2D::TryGetDodaz(&Get<Collider2D>("Dodaz"), hero));
    EXPECT_TRUE(FilterTrigger2D::TryGetDodaz(&Get<Collider2D>("Dodaz/Feet"), hero));

    Robot().SetBallCollidersEnabled(true);
    const std::vector<Ref<Collider2D>> ball{Robot().ballCollider};
    EXPECT_TRUE(FilterCollider2Ds::AnyDavoz(ball));

    // Only the other body is filled in, so the filter has to find the robot from that alone.
    Collision2D collision;
    collision.otherBody = &Body("Davoz");
    CharacterKelbot* robot = nullptr;
    EXPECT_TRUE(FilterCollision2D::TryGetDavoz(collision, robot));
    Robot().isHostile = true;
    EXPECT_FALSE(FilterCollision2D::TryGetDavoz(collision, robot));
}

}  // namespace
}  // namespace kelbot
