/*
 * Fires a gun through its different triggers and checks how many shots leave it, where they go and
 * what becomes of them. LoadGun() builds a fresh scene and counts onShoot events in `shots`, which
 * a test that loads more than once has to reset itself. The trigger is pulled by button, by
 * aiTrigger or by doShoot, and one test bypasses it and has the spawner place a shot directly.
 */
#include "character/character_test.hpp"
#include "character/guns/basic_gun.hpp"
#include "character/guns/projectile.hpp"
#include "character/guns/projectile_spawner.hpp"
#include "character/guns/spawn_point_group.hpp"
#include "character/guns/standalone_gun.hpp"
#include "character/input/kelbot_input_manager.hpp"

namespace kelbot {
namespace {

class GunTest : public CharacterTest {
protected:
    void LoadGun(const std::string& more = "") {
        LoadYard("- {components: [KelbotInputManager]}\n- {use: Character/Gun, position: [0, 1]}\n" + more);
        Gun().onShoot.Add([this] { ++shots; });
    }
    BasicGun& Gun() { return Get<BasicGun>("Gun"); }

    int shots = 0;
};

TEST_F(GunTest, EachTriggerActionAnswersTheShootButtonInItsWay) {
    using enum BasicGun::TriggerAction;
    // The numbers are the shots counted after 14 steps with the button held, then 10 steps after
    // letting go. Binary fires at the press and again at the release, giving 1 and 2.
    for (const auto& [action, held, released] :
         {std::tuple{Single, 1, 1}, {Repeat, 3, 3}, {Release, 0, 1}, {Binary, 1, 2}}) {
        shots = 0;
        LoadGun();
        Get<StandaloneGunner>("Gun").isAI = false;
        Gun().triggerAction = action;
        Gun().interval = 0.1f;
        KelbotInputManager& input = *KelbotInputManager::RInstance();
        input.ShootButton = input.AddButton("Shoot");

        input.ShootButton->TriggerButtonDown();
        Steps(14);
        EXPECT_EQ(shots, held) << EnumName(action);
        input.ShootButton->TriggerButtonUp();
        Steps(10);
        EXPECT_EQ(shots, released) << EnumName(action);
    }
}

TEST_F(GunTest, AHeldTriggerKeepsAnExactRate) {
    LoadGun();
    Gun().interval = 0.25f;
    Get<StandaloneGunner>("Gun").aiTrigger = true;
    Steps(495);
    // With the first shot at once, the 40th comes 39 * 0.25 = 9.75 seconds later, so a small delay
    // added at each shot would leave the count short.
    EXPECT_EQ(shots, 40);

    float progress = 0;
    Gun().interval = 0;
    EXPECT_TRUE(GunBaseUtil::TryGetReloadProgress(&Gun(), progress));
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(GunBaseUtil::TryGetChargeProgress(&Gun(), progress));
}

TEST_F(GunTest, AnArrangedGroupFiresAFanWithItsDelays) {
    LoadGun(R"(
- name: Fan
  position: [0, 8]
  components:
    - TransformArrangementArc: {center: ., radius: 1, angle: 90, arc: 180}
    - SpawnPointGroup: {transformArrangement: ., spawnPoints: [A, null, B, C]}
  children:
    - {name: A, components: [ProjectileSpawnPoint]}
    - {name: B, components: [ProjectileSpawnPoint]}
    - {name: C, components: [ProjectileSpawnPoint]})");
    EXPECT_THROW(Get<SpawnPointGroup>("Gun").ApplyArrangement(), EmptyReferenceError);
    Gun().spawnPointGroup = &Get<SpawnPointGroup>("Fan");
    Gun().spawnPointGroup->ApplyArrangement();
    // The arc is centred on 90 degrees, straight up, and the null entry takes no place in it, so B
    // is the middle of three and stands 1 above the centre.
    EXPECT_THAT(Where("B"), IsNear(0, 9));

    Gun().doShoot = true;
    Wait(0.9);
    EXPECT_EQ(FindComponents<Projectile>().size(), 1);
    // C goes while its delayed shot is still to come. The group must carry on without it, and the
    // whole fan counts as one shot.
    Destroy(Find("C"));
    Wait(0.3);
    const std::vector<Projectile*> flying = FindComponents<Projectile>();
    ASSERT_EQ(flying.size(), 2);
    EXPECT_THAT(flying[0]->cachedRigidbody2D()->Velocity(), IsNear(10, 0));
    EXPECT_THAT(flying[1]->cachedRigidbody2D()->Velocity(), IsNear(0, 10));
    EXPECT_EQ(shots, 1);
}

TEST_F(GunTest, AShotThatTimedOutIsReusedAtItsTemplateSpeed) {
    LoadGun();
    Gun().doShoot = true;
    Steps(3);
    Projectile* shot = FindComponent<Projectile>();
    shot->Speed = 1;
    Wait(3.1);
    EXPECT_EQ(FindComponent<Projectile>(), nullptr);
    Gun().doShoot = true;
    Steps(3);
    // The same object comes back, but the Speed of 1 left on it must not survive into the new
    // shot, which flies at 10 again.
    EXPECT_EQ(FindComponent<Projectile>(), shot);
    EXPECT_THAT(shot->cachedRigidbody2D()->Velocity(), IsNear(10, 0));
    EXPECT_EQ(Get<ProjectileSpawner>("Gun").spawnCommands.size(), 1);
}

TEST_F(GunTest, AShotBouncesOnceAndPaysWithItsLifetime) {
    AddFile("Bouncer.template.yaml", R"(
use: Character/Shot
components: [ReflectProjectileOnTouchPlatforms: {projectile: ., lifetime: ., lifetimePenaltyFactor: 1}]
set: {CircleCollider2D.isTrigger: false})");
    LoadGun();
    Gun().spawner->prefab = Resources::LoadTemplate("Bouncer")->GetComponent<Projectile>();
    Gun().spawner->SpawnImmediate(nullptr, Gun().GetTransform(), {-10, 0}, {0.6f, -0.8f});
    Wait(1.9);
    ASSERT_NE(FindComponent<Projectile>(), nullptr);
    // The floor flips only the vertical part of (0.6, -0.8). The bounce also costs lifetime, which
    // ends the shot between 1.9 and 2.1 seconds.
    EXPECT_THAT(FindComponent<Projectile>()->Direction.XY(), IsNear(0.6f, 0.8f));
    Wait(0.2);
    EXPECT_EQ(FindComponent<Projectile>(), nullptr);
}

}  // namespace
}  // namespace kelbot
