/*
 * Puts each enemy kind into a small scene of blocks, dust or marks and checks what is peculiar to
 * it: how it patrols, sees, chases, fires and dies. The tests steer the enemies mostly by moving
 * the hero about, so the distances between him, the enemy and the blocks decide what happens.
 * Until and Reaches wait for a change whose moment may vary, while Steps and Wait let a set time
 * pass in which something must or must not happen.
 */
#include "character/guns/projectile.hpp"
#include "enemy/bane/character_enemy_bane.hpp"
#include "enemy/enemy_test.hpp"
#include "enemy/plasma/character_enemy_plasma.hpp"
#include "enemy/rakka/character_enemy_rakka.hpp"
#include "enemy/soradekurage/character_enemy_soradekurage.hpp"
#include "enemy/soradekurage/character_enemy_soradekurage2.hpp"
#include "enemy/taiho/character_enemy_taiho.hpp"
#include "enemy/zangai/character_enemy_zangai.hpp"
#include "enemy/zazedave/character_enemy_zazedave.hpp"
#include "enemy/zude/character_enemy_zude.hpp"
#include "engine/physics/collider_2d.hpp"
#include "util/errors/exeption_helper.hpp"

namespace kelbot {
namespace {

// Takes the lower left corner, while the collider wants its middle as an offset: Block(5, 2, 7, 1)
// covers x 5 to 12 and y 2 to 3. The leading newline lets it be appended to another list entry.
std::string Block(float left, float bottom, float width, float height) {
    return Format(
        "\n- {{name: Block, layer: Platforms, components: [BoxCollider2D: {{size: [{0}, {1}], offset: [{2}, {3}]}}]}}",
        width, height, left + width / 2, bottom + height / 2);
}

int ShotsInFlight() { return static_cast<int>(FindComponents<Projectile>().size()); }

TEST_F(EnemyTest, ZudePatrolsAShelfWithoutLeavingIt) {
    Meet("- {use: Enemies/Zude, position: [8, 3]}" + Block(5, 2, 7, 1));
    // Both start far outside the scene, so that the first step replaces them.
    float left = 99, right = -99;
    for (int step = 0; step < 500; ++step) {
        Steps();
        left = std::min(left, Where("Zude").x);
        right = std::max(right, Where("Zude").x);
    }
    // The shelf runs from x 5 to 12, so it turns back about one unit before either edge.
    EXPECT_NEAR(left, 5.9f, 0.3f);
    EXPECT_NEAR(right, 10.8f, 0.4f);
    EXPECT_NEAR(Where("Zude").y, 3, 0.05f);
}

TEST_F(EnemyTest, ZudeChargesAndStopsAtALedge) {
    // The hero's block ends at x 3.5 and the shelf begins at 5. The dash must stop at that gap of
    // 1.5, although he stands in plain view beyond it.
    Meet("- {use: Enemies/Zude, position: [10, 3]}" + Block(5, 2, 7, 1) + Block(2, 2, 1.5f, 1));
    auto& zude = Get<CharacterEnemyZude>("Zude");
    PutHero(3, 3.02f);
    ASSERT_TRUE(Until([&] { return Plays("Zude", "dash"); }, 3));
    EXPECT_EQ(zude.GetSpeedType(), ZudeSpeedType::AttackMode);
    EXPECT_EQ(zude.horizontalMovement->WalkSpeed, zude.settings->dashSpeed);
    Wait(1.5);
    EXPECT_THAT(Where("Zude"), IsNear(5.5f, 3, 0.4f));

    // A value that the switch does not handle must throw and leave the speed as it was.
    EXPECT_THROW(zude.ExecuteCommandChangeMoveHorizontalSpeedType(ZudeSpeedType{7}), InvalidSwitchException);
    EXPECT_EQ(zude.horizontalMovement->WalkSpeed, zude.settings->dashSpeed);
}

TEST_F(EnemyTest, ZudeSeesNothingWhileItsFirstSensorIsOff) {
    Meet("- {use: Enemies/Zude, position: [8, 0]}");
    auto& zude = Get<CharacterEnemyZude>("Zude");
    const auto seen = [&] { return zude.blackboard->GetValue<float>("TimeLastPlayerFound"); };
    // Minus infinity stands for a hero who has not been seen yet; at x -4 he is 12 units away.
    EXPECT_EQ(seen(), -Math::Infinity);
    PutHero(2);
    Steps(3);
    // While he is in sight the time is renewed at each fixed step, so it equals the present one.
    const float time = seen();
    EXPECT_EQ(time, Time::Fixed());
    EXPECT_THAT(zude.blackboard->GetValue<Vector2>("PositionLastPlayerFound"), IsNear(2, 0, 0.05f));

    zude.ExecuteCommandSensorActive(0, false);
    // A sensor that is off leaves the last sighting as it stands instead of clearing it.
    Steps(5);
    EXPECT_EQ(seen(), time);
    EXPECT_FALSE(zude.CanCommandSensorActive(1));

    // The sensor goes back on first, so that the empty array alone can be what stops the
    // sightings.
    zude.ExecuteCommandSensorActive(0, true);
    zude.sensorArray.elements.clear();
    Steps(3);
    EXPECT_EQ(seen(), time) << "with no first sensor it sees nothing, and fails nothing";
}

TEST_F(EnemyTest, BaneHopsAfterAHeroThatNoWallHides) {
    // The wall covers x -2 to -1, between the hero at -4 and Bane at 1. The short timeout makes it
    // give up soon after he hides again.
    Meet("- {use: Enemies/Bane, position: [1, 0.25], set: {CharacterEnemyBaneSettings.stalkingTimeout: 0.5}}" +
         Block(-2, 0, 1, 3));
    Wait(2);
    EXPECT_EQ(Get<CharacterEnemyBane>("Bane").timeLastPlayerFound, -Math::Infinity);

    PutHero(7);
    ASSERT_TRUE(Until([&] { return Plays("Bane", "jump_out"); }, 3));
    // Back behind the wall he is lost from sight, so Bane ends about 3 units from its start
    // instead of following on to x 7.
    PutHero(-4);
    Wait(3);
    EXPECT_THAT(Where("Bane"), IsNear(4, 0.25f, 0.4f));
}

TEST_F(EnemyTest, BaneHopsOnTheSpotAtADrop) {
    // The two blocks leave a gap from x 3 to 7. A hop of 3 units, as in the test above, would come
    // down at x 5, in the middle of it.
    Meet("- {use: Enemies/Bane, position: [8, 5.25]}" + Block(7, 4, 2, 1) + Block(1, 4, 2, 1));
    PutHero(2, 5.02f);
    ASSERT_TRUE(Until([&] { return Plays("Bane", "jump_out"); }, 3));
    EXPECT_THAT(Where("Bane"), IsNear(8, 5.25f, 0.2f));
}

TEST_F(EnemyTest, EachZazedaveKeepsToItsOwnTerritory) {
    using Bee = CharacterEnemyZazedave;
    Meet(R"(
- {use: Enemies/Zazedave, name: Far, position: [9, 4]}
- {use: Enemies/Zazedave, name: Near, position: [2, 3], set: {Area/BoxCollider2D.size.x: 6}})");
    Bee& bee = Get<Bee>("Near");
    PutHero(-2);
    Wait(1);
    EXPECT_EQ(bee.StrategyState(), Bee::StrategyStateID::Scout) << "he is in its sight, but not in its zone";

    // The left edge of the zone lies between x -2, where he was ignored, and this place.
    PutHero(-0.5f);
    std::vector<Bee::AttackStateID> states;
    ASSERT_TRUE(Until([&] {
        // Notes a state only when it differs from the last one. The expected list begins with
        // Inactive, so the polling has to start right after he is moved, with no step in between.
        if (states.empty() || states.back() != bee.AttackState()) states.push_back(bee.AttackState());
        return bee.AttackState() == Bee::AttackStateID::Retreat;
    }));
    using enum Bee::AttackStateID;
    EXPECT_THAT(states, testing::ElementsAre(Inactive, Stalking, LookAtTarget, PreAttack, Forward, Attack, Retreat));

    PutHero(-9);
    Wait(10);
    EXPECT_THAT(Where("Near"), IsNear(2, 3, 0.3f));
    // DeltaAngle, because a body that has made a full turn is upright too.
    EXPECT_NEAR(Math::DeltaAngle(Body("Near").Rotation(), 0), 0, 1);
    // He never came into the zone of this one, so it has kept its post all along.
    EXPECT_THAT(Where("Far"), IsNear(9, 4, 0.1f));
}

TEST_F(EnemyTest, ZazedaveGivesUpAHeroWhoHasGone) {
    Meet("- {use: Enemies/Zazedave, position: [0, 4]}");
    auto& bee = Get<CharacterEnemyZazedave>("Zazedave");
    ASSERT_EQ(bee.StrategyState(), CharacterEnemyZazedave::StrategyStateID::Attack);
    // The bee is in the middle of its attack and must cope with a target that is destroyed under
    // it.
    Destroy(Find("Dodaz"));
    Steps(3);
    EXPECT_EQ(bee.StrategyState(), CharacterEnemyZazedave::StrategyStateID::Scout);
}

TEST_F(EnemyTest, PlasmaPatrolsChasesAndRecoversFromAStun) {
    using enum CharacterEnemyPlasma::StateID;
    Meet("- {use: Enemies/Plasma, position: [7, 3]}");
    auto& plasma = Get<CharacterEnemyPlasma>("Plasma");
    for (int step = 0; step < 500; ++step) {
        Steps();
        // Asserted at each step, since a patrol that strayed and came back would pass a check at
        // the end.
        ASSERT_THAT(Where("Plasma"), IsNear(7, 3, 3));
    }

    // Placed relative to the enemy, because the patrol may have left it anywhere within its range.
    PutHero(Where("Plasma").x - 4);
    ASSERT_TRUE(Reaches(plasma, Stalker));
    Wait(0.3);
    EXPECT_EQ(Body("Plasma").Velocity(), Vector2::Zero) << "it halts for the attention pose";
    Wait(0.7);
    EXPECT_LT(Body("Plasma").Velocity().x, -0.5f);

    Strike("Plasma");
    for (int step = 0; step < 200; ++step) {
        // Set anew at each step, or the two could drift apart. He is held just below it all
        // through the stun and must lose no life.
        PutHero(Where("Plasma").x, Where("Plasma").y - 0.9f);
        Steps();
    }
    EXPECT_TRUE(plasma.IsStun());
    EXPECT_EQ(HeroLife(), 30);

    PutHero(-10);
    ASSERT_TRUE(Reaches(plasma, Attention));
    // Attention has to outlast this half second and then end within one second more.
    Wait(0.5);
    EXPECT_EQ(plasma.State(), Attention);
    EXPECT_FALSE(Get<Health>("Plasma").IsDamage());
    ASSERT_TRUE(Reaches(plasma, Normal, 1));
    Wait(0.5);
    EXPECT_EQ(plasma.State(), Normal);
}

TEST_F(EnemyTest, RakkaCarriesTheHeroDropsOnlyOnOneWhoStaysAndComesBack) {
    using enum CharacterEnemyRakka::StateID;
    Meet("- {use: Enemies/Rakka, position: [4, 4.5]}");
    auto& rakka = Get<CharacterEnemyRakka>("Rakka");
    // He drops onto its back and must rest there for 3 seconds, 0.6 above its origin, without
    // setting off its fall.
    PutHero(4, 6);
    Wait(3);
    EXPECT_NEAR(Where("Dodaz").y, 5.1f, 0.1f);

    PutHero(4);
    ASSERT_TRUE(Reaches(rakka, PreFall));
    // He leaves during PreFall, which still calls the fall off.
    PutHero(0);
    Wait(1);
    EXPECT_TRUE(Plays("Rakka", "wait"));

    PutHero(4);
    ASSERT_TRUE(Reaches(rakka, Fall));
    // Leaving once it is in Fall comes too late to stop it, but he gets away unhurt.
    PutHero(0);
    ASSERT_TRUE(Reaches(rakka, Hit, 1));
    EXPECT_NEAR(Where("Rakka").y, 0.9f, 0.2f);
    EXPECT_FALSE(Find("Crush").ActiveSelf());
    ASSERT_TRUE(Reaches(rakka, Respawn));
    // Its back carries nobody during Respawn; the collider is on again by the time it is Idle.
    EXPECT_FALSE(rakka.platformCollider->Enabled());
    ASSERT_TRUE(Reaches(rakka, Idle));
    EXPECT_THAT(Where("Rakka"), IsNear(4, 4.5f, 0.01f));
    EXPECT_TRUE(rakka.platformCollider->Enabled());
    EXPECT_EQ(HeroLife(), 30);
}

TEST_F(EnemyTest, JellyfishBagsDustFleesWithItAndLetsItGoAtDeath) {
    Meet(R"(
- {use: Enemies/Soradekurage, position: [6, 0.6], set: {CharacterEnemySoradekurage.catchedDustCountMiddleToLarge: 5}}
- {use: Dust/Few, position: [7.5, 0.5]}
- {use: Dust/One, name: Sixth, position: [6, 5], active: false}
- {use: Dust/Few, name: Late, position: [7, 1], active: false})");
    auto& jelly = Get<CharacterEnemySoradekurage>("Soradekurage");
    const auto held = [] { return std::ranges::count_if(FindComponents<Dust>(), &Dust::IsCatched); };
    // Few brings 5 pieces. With the limit set to 5 the bag is still the middle one, as the limit
    // has to be exceeded: the sixth piece makes it large.
    EXPECT_EQ(held(), 5);
    EXPECT_EQ(jelly.TargetBagRadius(), jelly.bagRadiusMiddle);
    Find("Sixth").SetActive(true);
    ASSERT_TRUE(Until([&] { return held() == 6; }));
    EXPECT_EQ(jelly.TargetBagRadius(), jelly.bagRadiusLarge);

    PutHero(3);
    Wait(3);
    EXPECT_GT(Where("Soradekurage").y, 4);
    EXPECT_NEAR(Find("BagSize").GetTransform().LocalScale().x, 1.5f, 0.05f);
    PutHero(-4);
    // It has to be down again before it dies: Late appears at y 1 and would be out of reach of a
    // jellyfish high up, which would prove nothing.
    ASSERT_TRUE(Until([&] { return Where("Soradekurage").y < 0.7f; }));

    // Dust that arrives while it is dying must stay free.
    Strike("Soradekurage");
    Find("Late").SetActive(true);
    for (int step = 0; step < 25; ++step) {
        Steps();
        ASSERT_EQ(held(), 0);
    }
}

class DyingJellyfishTest : public EnemyTest, public testing::WithParamInterface<const char*> {};

// Between its death and its burst the catch trigger is still there.
TEST_P(DyingJellyfishTest, LetsGoOfItsBagAndCatchesNothingMore) {
    Meet(
        Format("- {{use: Enemies/{0}, name: Jelly, position: [6, 0.6]}}\n- {{use: Dust/Few, position: [7.5, 0.5]}}\n"
               "- {{use: Dust/Few, name: Late, position: [6.5, 1], active: false}}",
               GetParam()));
    const auto held = [] { return std::ranges::count_if(FindComponents<Dust>(), &Dust::IsCatched); };
    ASSERT_EQ(held(), 5);

    // Turns false once the burst has destroyed the enemy, which ends the loop below.
    const Ref<SceneObject> jelly = &Find("Jelly");
    while (Get<Health>("Jelly").CurrentHealth > 0) Strike("Jelly");
    Steps();
    EXPECT_EQ(held(), 0);
    Find("Late").SetActive(true);
    for (int step = 0; step < 25 && jelly; ++step) {
        Steps();
        ASSERT_EQ(held(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DyingJellyfishTest, testing::Values("Soradekurage", "Soradekurage2"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(EnemyTest, RopesPullAHeroInSightUntilTheyWearOut) {
    Meet("- {use: Enemies/Soradekurage2, position: [1, 0.6]}" + Block(-2, 0, 1, 3));
    auto& jelly = Get<CharacterEnemySoradekurage2>("Soradekurage2");
    Wait(3);
    EXPECT_FALSE(jelly.dodaz) << "the wall hides him";

    PutHero(6.3f);
    ASSERT_TRUE(Until([&] { return jelly.dodaz != nullptr; }, 3));
    Wait(0.8);
    EXPECT_LT(Where("Dodaz").x, 5.5f);
    EXPECT_THAT(Where("Rope1/Hand"), IsNear(Where("Dodaz").x, 0.9f, 0.3f));

    // At full stretch they wear three times as fast.
    const float worn = jelly.ropeConfigs[2].lifetimePassed;
    for (int step = 0; step < 10; ++step) {
        // Put back at each step against the pull, which keeps the ropes stretched to x 8.
        PutHero(8);
        Steps();
    }
    // Ten steps at three times the usual wear give 0.6, which makes 0.02 for one step at the usual
    // rate.
    EXPECT_NEAR(jelly.ropeConfigs[2].lifetimePassed - worn, 0.6f, 0.01f);

    ASSERT_TRUE(Until([&] { return !jelly.ropeConfigs[2].connected; }));
    // With the rope gone he must stay where he is put.
    PutHero(9);
    Wait(1);
    EXPECT_NEAR(Where("Dodaz").x, 9, 0.01f);
}

TEST_F(EnemyTest, TaihoNeverFiresBeyondItsLimitAndAHitSpoilsItsShot) {
    using Taiho = CharacterEnemyTaiho;
    Meet("- {use: Enemies/Taiho, position: [2, 0], set: {CharacterEnemyTaihoSettings.cannonAngleLimit: 45}}");
    auto& taiho = Get<Taiho>("Taiho");
    Wait(3);
    // The hero is out of reach of a cannon held at 45, so it stops exactly there and goes on
    // trying to turn.
    EXPECT_EQ(taiho.cannonAngle, 45);
    EXPECT_EQ(taiho.FightState(), Taiho::FightStateID::RotateTurret);

    // The raised limit takes effect while it is still turning.
    taiho.settings->cannonAngleLimit = 105;
    ASSERT_TRUE(Until([&] { return taiho.FightState() == Taiho::FightStateID::Shoot; }));
    Wait(0.6);
    Strike("Taiho");
    // Out of its way, he gives it no reason to begin another shot that could be taken for the
    // spoiled one.
    PutHero(-10);
    ASSERT_TRUE(Reaches(taiho, Taiho::StateID::Idle, 1));
    EXPECT_FALSE(Until([] { return ShotsInFlight() > 0; }, 2));
}

TEST_F(EnemyTest, TaihoRidesItsAnchorAndFiresAtAFixedTarget) {
    Meet(R"(
- {name: Lift, position: [8, 2]}
- {name: Mark, position: [9, 9]}
- use: Enemies/Taiho
  position: [8, 2]
  set:
    CharacterEnemyTaiho.fixedFireTarget: Mark
    CharacterEnemyTaihoSettings: {anchorTarget: Lift, anchorOffset: [1, 0]})");
    // The anchor at (8, 2) plus the offset (1, 0) gives (9, 2), straight below Mark, so the shot
    // flies up along x 9.
    EXPECT_THAT(Where("Taiho"), IsNear(9, 2, 0.01f));
    ASSERT_TRUE(Until([] { return ShotsInFlight() == 1; }, 3));
    Wait(0.5);
    EXPECT_THAT(FindComponent<Projectile>()->GetTransform().Position().XY(), IsNear(9, 6.7f, 0.25f));

    Strike("Taiho");
    Strike("Taiho");
    ASSERT_TRUE(Reaches(Get<CharacterEnemyTaiho>("Taiho"), CharacterEnemyTaiho::StateID::Dead, 1));
    // Once dead it no longer follows its anchor: Lift rises by 2 and Taiho stays.
    MoveTo("Lift", {8, 4});
    Steps(5);
    EXPECT_THAT(Where("Taiho"), IsNear(9, 2, 0.01f));
}

TEST_F(EnemyTest, ZangaiFiresOnlyOnceItsFuseIsLit) {
    Meet(R"(
- {use: Enemies/Zangai, name: Asleep, position: [10, 0]}
- {use: Enemies/Zangai, name: Killed, position: [-1, 0]}
- {use: Enemies/Zangai, name: Spent, position: [4, 0]})");
    Strike("Asleep");
    EXPECT_FALSE(Until([] { return ShotsInFlight() > 0; }, 0.5));

    // Killed stood 3 units from him during the half second above, which lit its fuse. Moving away
    // does not put it out, so the strike sets off its 5 shots.
    PutHero(-10);
    Strike("Killed");
    Steps(4);
    EXPECT_EQ(ShotsInFlight(), 5);
    // Lets these shots go, or they could be taken for the 5 that are awaited below.
    Wait(1);

    // Blowing up by itself gives its dust, but is no death and gives no part.
    piecesSpawned = 0;
    bool died = false;
    const Ref<CharacterEnemyZangai> spent = &Get<CharacterEnemyZangai>("Spent");
    spent->onPostDeath.Add([&] { died = true; });
    // Three steps at 2 units from Spent are enough to light its fuse; it then goes off by itself
    // with nobody near.
    PutHero(2);
    Steps(3);
    PutHero(-10);
    ASSERT_TRUE(Until([] { return ShotsInFlight() == 5; }, 2));
    Wait(1);
    EXPECT_FALSE(spent);
    EXPECT_FALSE(died);
    EXPECT_EQ(piecesSpawned, 5);
}

}  // namespace
}  // namespace kelbot
