/*
 * Covers pooled visual effects, the components that react to positions and tiles, and the
 * spawners. An effect is taken from its pool by a spawn call, runs for its lifetime, waits for its
 * particles if told to, and goes back to the pool, where the next spawn finds it. Templates are
 * written as small files inside the tests, so the times and weights that the checks rely on stand
 * next to them.
 */
#include "engine/render/particle_system.hpp"
#include "stage/effects/tilemap_lens_flare.hpp"
#include "stage/effects/vfx.hpp"
#include "stage/zones/spawners.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

struct Effects : GameTest {
    Effects() {
        // The effect's lifetime is 1 second and a particle's is 2. The last particle, born just
        // before the end, dies near 3 seconds, which is why the first test looks at 2.8 and 3.1.
        AddFile("Puff.template.yaml", R"(
components:
  - PoolableObject
  - Lifetime: {timeLength: 1}
  - VFX: {poolable: ., lifetime: .}
  - ParticleSystem: {looping: true, rate: 30, lifetime: [2, 2]})");
    }
    static VFX* Puff() { return Resources::LoadTemplate("Puff")->GetComponent<VFX>(); }
};

TEST_F(Effects, AnEffectReturnsToItsPoolOnceItsParticlesAreGone) {
    VFX* effect = VFXUtil::SpawnAtWorld(Puff(), {3, 4}, Quaternion::Identity);
    Wait(2.8);
    EXPECT_TRUE(effect->GetObject().ActiveSelf());
    Wait(0.3);
    EXPECT_FALSE(effect->GetObject().ActiveSelf());

    // The same pointer comes back, so the pool reused the object instead of making another.
    ASSERT_EQ(VFXUtil::SpawnAtWorld(Puff(), {}, Quaternion::Identity), effect);
    effect->waitForAllParticleSystemIsDead = false;
    Wait(0.9);
    EXPECT_TRUE(effect->GetObject().ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(effect->GetObject().ActiveSelf());
}

TEST_F(Effects, AnEffectThatLostAParticleSystemSaysSoAndStillGoesBack) {
    VFX* effect = VFXUtil::SpawnAtWorld(Puff(), {}, Quaternion::Identity);
    effect->poolable->TriggerDespawnEvent();
    // Automatic binding goes off before the particle system is destroyed, so that the next spawn
    // doesn't collect a fresh list and still meets the missing entry.
    effect->autoBindParticleSystemsInChildren = false;
    DestroyImmediate(*effect->GetComponent<ParticleSystem>());

    ExpectError("A particle system of the effect is missing");
    ASSERT_EQ(VFXUtil::SpawnAtWorld(Puff(), {}, Quaternion::Identity), effect);
    // With no particles to wait for, the lifetime of 1 second alone sends the effect back.
    Wait(1.1);
    EXPECT_FALSE(effect->GetObject().ActiveSelf());
}

TEST_F(Effects, ADespawnLeavesAnEffectButNotInASceneThatIsGoing) {
    AddFile("Spark.template.yaml", "{use: Puff, components: [SpawnVFXOnDespawn: {prefab: !asset Puff}]}");
    const VFX* spark = Resources::LoadTemplate("Spark")->GetComponent<VFX>();
    VFXUtil::SpawnAtWorld(spark, {3, 4}, Quaternion::Identity)->poolable->TriggerDespawnEvent();
    // The spark is inactive in its pool by now, so the active effect found here is the puff that
    // it left at its place.
    EXPECT_EQ(FindComponent<VFX>()->GetTransform().Position(), Vector3(3, 4));

    VFXUtil::SpawnAtWorld(spark, {}, Quaternion::Identity);
    Scenes::LoadNow("Empty");
    // Inactive objects are searched as well: neither the spark nor a puff spawned during the
    // unloading may reach the new scene.
    EXPECT_FALSE(FindComponent<VFX>(Inactive::Include));
}

TEST_F(Effects, AStretchFollowsTheWeightedCentreAndAFlareCountsCoveredSamples) {
    AddFile("Flare.animator.yaml", "{parameters: {Visiblity: float}, states: {on: {}}}");
    Load(R"(
- {name: Near, position: [0, 0]}
- {name: Far, position: [8, 0]}
- name: Band
  components:
    - StretchConstraint: {_constraintSouces: [{sourceTransform: Near, weight: 1}, {sourceTransform: Far, weight: 3}]}
- {name: Background, components: [Tilemap: {legend: {"#": Tiles/Spikes}, rows: "#\n#"}]}
- name: Flare
  position: [1.01, 1]
  components: [Animator: {controller: Flare}, TilemapLensFlare: {animator: ., autoOccruderTilemaps: true}])");
    Wait(6);
    // The weighted centre is (0 * 1 + 8 * 3) / 4 = 6 from the band, and the scale comes out one
    // higher than that distance.
    EXPECT_EQ(Find("Band").GetTransform().LocalScale(), Vector3::One * 7);
    const auto& flare = Get<TilemapLensFlare>("Flare");
    EXPECT_EQ(flare.visiblity, 10 / 16.f);
    // The smoothed value equals the measured one exactly after six seconds, not just nearly.
    EXPECT_EQ(flare.visiblitySmoothed, flare.visiblity);
}

TEST_F(Effects, SpawnersFireByIdOrByTime) {
    AddFile("Stone.template.yaml", "components: [TilemapAlignment]");
    Load(R"(
- {name: a, components: &spawner [RemoteSpawner: {remoteSpawnerId: 1, prefab: !asset Stone}]}
- {name: b, components: *spawner}
- {name: c, components: *spawner}
- {name: Timer, components: [DelayedSpawner: {prefab: !asset Stone, time: 1, destroySelfAfterSpawned: true}]})");
    const auto stones = [] { return std::ranges::count(Scenes::Active().Roots(), "Stone", &SceneObject::Name); };
    RemoteSpawner::SpawnRandomByID(1, 5);
    // Five were asked for, but each of the three spawners fires at most once in a call.
    EXPECT_EQ(stones(), 3);
    RemoteSpawner::SpawnRandomByID(1, 1);
    Get<RemoteSpawner>("a").SetRemoteSpawnerId(2);
    Find("b").SetActive(false);
    // The first spawner has changed its ID and the second is inactive, so only the third answers.
    // ID 3 belongs to nobody and adds nothing: 3 + 1 + 1 = 5.
    RemoteSpawner::SpawnAllByID(1);
    RemoteSpawner::SpawnAllByID(3);
    EXPECT_EQ(stones(), 5);
    Wait(1.1);
    EXPECT_EQ(stones(), 6);
    EXPECT_FALSE(FindObject("Timer"));
}

}  // namespace
}  // namespace kelbot
