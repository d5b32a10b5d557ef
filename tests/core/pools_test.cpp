/*
 * Follows pooled copies from creation to release, in pools placed in a scene, in pools shared by
 * template and in the plain pools without scene objects. PoolTracer, part of the Mote template,
 * writes the events of its copy into one trace, and `Trace` reads and empties it. `Spawn` asks a
 * pool for a copy and raises its spawn event, which is what makes the copy busy; despawning makes
 * it idle again, and releasing takes it out of the pool.
 */
#include "core/pools/plain_object_pool.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

/// Writes the life of every copy into one trace.
class PoolTracer : public Component, public IPoolableListener {
public:
    static inline RunState<std::string> trace;

    void Bind(PoolableObject& copy) override {
        // Makes a handler that checks the copy's reported phase and adds the step to the trace,
        // with "+" for an active object and "-" for an inactive one. `step` and `during` are
        // copied into the handler because it outlives this call.
        const auto note = [&](Event<>& event, std::string step, bool (*during)(const PoolableObject&)) {
            event.Add(this, [this, &copy, step, during] {
                EXPECT_TRUE(during(copy)) << step;
                *trace += step + (GetObject().ActiveSelf() ? "+ " : "- ");
            });
        };
        note(copy.onAllocate, "allocate", PoolableObjectUtil::IsAllocating);
        note(copy.onActivate, "activate", PoolableObjectUtil::IsActivating);
        note(copy.onSpawn, "spawn", PoolableObjectUtil::IsSpawning);
        note(copy.onDespawn, "despawn", PoolableObjectUtil::IsDespawning);
        note(copy.onDeactivate, "deactivate", PoolableObjectUtil::IsDeactivating);
        note(copy.onRelease, "release", PoolableObjectUtil::IsReleasing);
    }
    void UnBind(PoolableObject&) override { *trace += "unbind "; }
};
ENGINE_SUBTYPE(PoolTracer);

class PoolTest : public GameTest {
protected:
    PoolTest() { AddFile("Mote.template.yaml", "components: [PoolableObject, PoolTracer]"); }

    ObjectPool& Filled(const std::string& fields, const std::string& type = "ObjectPool") {
        Load("- {name: Gun, components: [" + type + ": {prefab: !asset Mote, " + fields + "}]}");
        Get<ObjectPool>("Gun").FillObjectPool();
        return Get<ObjectPool>("Gun");
    }

    static SharedObjectPoolByPrefab& Shared() {
        return *SharedObjectPoolByPrefab::GetGlobal(Resources::LoadTemplate("Mote"));
    }

    static Ref<PoolableObject> Spawn(ObjectPool& pool) {
        SceneObject* const object = pool.GetPooledSceneObject();
        // Nothing comes from a full pool that may not expand, nor from one without a template.
        if (!object) return nullptr;
        object->RequireComponent<PoolableObject>().TriggerSpawnEvent();
        return object->GetComponent<PoolableObject>();
    }

    static std::string Trace() { return std::exchange(*PoolTracer::trace, ""); }
};

TEST_F(PoolTest, AFullPoolGivesNothingUntilACopyComesBack) {
    ObjectPool& pool = Filled("poolSize: 2, poolCanExpand: false");
    EXPECT_FALSE(Find("/[ObjectPooler] Gun/Mote-1").ActiveSelf());
    // A copy is taken by its spawn event and not by being asked for, so two requests in a row give
    // the same one.
    EXPECT_EQ(pool.GetPooledSceneObject(), pool.GetPooledSceneObject());

    const auto first = Spawn(pool), second = Spawn(pool);
    EXPECT_FALSE(Spawn(pool));
    second->TriggerDespawnEvent();
    EXPECT_EQ(Spawn(pool), second);

    first->TriggerDespawnEvent();
    first->TriggerReleaseEvent();
    EXPECT_FALSE(Spawn(pool)) << "a free slot still counts";
    pool.poolCanExpand = true;
    // The new copy fills slot 0, left free by the release, and takes its name from that slot.
    EXPECT_EQ(Spawn(pool)->GetObject().Name(), "Mote-0");
}

TEST_F(PoolTest, TheFirstIdleCopyIsGivenWhereverOneComesBack) {
    ObjectPool& pool = Filled("poolSize: 4");
    std::vector<Ref<PoolableObject>> copies;
    for (int i = 0; i < 4; ++i) copies.push_back(Spawn(pool));
    const auto slotOf = [&](const Ref<PoolableObject>& copy) { return std::ranges::find(copies, copy) - copies.begin(); };

    copies[2]->TriggerDespawnEvent();
    EXPECT_EQ(slotOf(Spawn(pool)), 2);
    copies[3]->TriggerDespawnEvent();
    // Slot 3 came back first, yet slot 0 is given first: the order of slots decides, not the order
    // of return.
    copies[0]->TriggerDespawnEvent();
    EXPECT_EQ(slotOf(Spawn(pool)), 0) << "a copy given back before the last one handed out";
    EXPECT_EQ(slotOf(Spawn(pool)), 3);
    copies[1]->TriggerDespawnEvent();
    copies[1]->TriggerReleaseEvent();
    EXPECT_EQ(Spawn(pool)->GetObject().Name(), "Mote-1") << "a new copy takes the free slot";
    EXPECT_EQ(Spawn(pool)->GetObject().Name(), "Mote-4");
}

TEST_F(PoolTest, RenewingReleasesTheIdleCopies) {
    ObjectPool& pool = Filled("poolSize: 1, renewPooledOebjects: true");
    Spawn(pool)->TriggerDespawnEvent();
    // Filling allocates the first copy. The request releases it although it is idle and allocates
    // another, and it is this second one that is activated, spawned and given back.
    EXPECT_EQ(Trace(), "allocate+ release- unbind allocate+ activate- spawn+ despawn+ deactivate- ");
    Frames();
    EXPECT_EQ(pool.waitingPool->ChildCount(), 1);
}

TEST_F(PoolTest, WithoutATemplateItWarnsAndGivesNothing) {
    auto& pool = SceneObject::Create("Gun").AddComponent<ObjectPool>();
    pool.FillObjectPool();
    EXPECT_FALSE(Spawn(pool));
    EXPECT_EQ(Logged("The Gun ObjectPooler doesn't have any waitingPool defined."), 1);
    EXPECT_THROW(SharedObjectPoolByPrefab::GetGlobal(&pool), ArgumentError);
}

TEST_F(PoolTest, ADestroyedPoolReleasesWhatWasUsedAndReportsWhatWasLost) {
    ObjectPool& pool = Filled("poolSize: 4");
    // Destroys Mote-0 without telling the pool, which is the one loss reported at the end.
    Destroy(pool.GetPooledSceneObject());
    const auto busy = Spawn(pool), returned = Spawn(pool);
    EXPECT_EQ(busy->GetObject().Name(), "Mote-1");
    returned->TriggerDespawnEvent();
    Frames();
    Trace();

    Destroy(pool.GetObject());
    Frames();
    // The busy Mote-1 is despawned and deactivated before its release, while Mote-2 is idle and is
    // released straight away. Mote-3 was never spawned and stays behind as the one child.
    EXPECT_EQ(Trace(), "despawn+ deactivate- release- unbind release- unbind ");
    EXPECT_FALSE(busy || returned);
    EXPECT_EQ(Find("[ObjectPooler] Gun").ChildCount(), 1);
    EXPECT_EQ(Logged("Uncontroled Destroy Detected : "), 1);
}

TEST_F(PoolTest, ASharedPoolLastsAsLongAsItsScene) {
    const Ref<ObjectPool> pool = &Shared();
    EXPECT_EQ(pool, &Shared());
    const auto copy = Spawn(*pool);
    EXPECT_EQ(copy->GetObject().Path(), "/[SharedObjectPooler] Prefab:Mote/Mote-0");

    Load("- {name: Other}", "Next");
    EXPECT_FALSE(pool || copy);
    EXPECT_THAT(Trace(), testing::HasSubstr("release"));
    EXPECT_EQ(Logged("Uncontroled"), 0);
    EXPECT_TRUE(Spawn(Shared()));
}

TEST_F(PoolTest, IdleCopiesAgeOutAndThenTheEmptyPoolGoes) {
    const Ref<SharedObjectPoolByPrefab> pool = &Shared();
    const auto copy = Spawn(*pool);
    copy->TriggerDespawnEvent();
    Wait(32);
    EXPECT_EQ(pool->caches[0].generation, 1000);

    EXPECT_EQ(Spawn(*pool), copy);
    Wait(6);
    EXPECT_EQ(pool->caches[0].generation, 0) << "a busy copy does not age";
    copy->TriggerDespawnEvent();
    Wait(33);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(pool);
    EXPECT_TRUE(Until([&] { return !pool; }, 13));
}

TEST_F(PoolTest, ALargePoolIsScannedOneSlotAFrameAndAgesFaster) {
    SharedObjectPoolByPrefab& pool = Shared();
    for (int i = 0; i < 30; ++i) pool.AddOneObjectToThePool();
    // Stops in the frame in which slot 4 first ages, so that slot 5 still shows 0 and the scan can
    // be seen to take one slot at a time.
    ASSERT_TRUE(Until([&] { return pool.caches[4].generation > 0; }));
    EXPECT_EQ(pool.caches[4].generation, 117);
    EXPECT_EQ(pool.caches[5].generation, 0);
}

TEST_F(PoolTest, AStandInFindsTheSharedPoolAgainAfterItHasGone) {
    ObjectPool& standIn = Filled("poolSize: 5", "SharedObjectPoolByPrefabController");
    const Ref<ObjectPool> first = &Shared();
    Wait(3.1);
    EXPECT_FALSE(first);

    const auto copy = Spawn(standIn);
    Destroy(standIn.GetObject());
    Frames();
    EXPECT_TRUE(PoolableObjectUtil::IsSpawned(*copy));
    EXPECT_EQ(copy->pool, &Shared());
}

TEST_F(PoolTest, ARequestInTheFrameInWhichAPoolGivesUpGetsANewOne) {
    // A pool marked for destruction must not be returned again, or the copy would be destroyed
    // along with it by the next frame.
    Destroy(Shared().GetObject());
    const auto copy = Spawn(Shared());
    Frames();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pool, &Shared());
}

TEST(PlainPool, GivesBackTheLastReturnedOrMakesOne) {
    DefaultNewObjectPool<std::unique_ptr<int>> pool;
    pool.Return(std::make_unique<int>(1));
    pool.Return(std::make_unique<int>(2));
    // The list is evaluated from left to right: 2 was returned last and comes first, then 1, and
    // the empty pool makes a new 0.
    EXPECT_THAT((std::array{*pool.Get(), *pool.Get(), *pool.Get()}), testing::ElementsAre(2, 1, 0));
    EXPECT_EQ(DefaultObjectPool<std::unique_ptr<int>>().Get(), nullptr);
    EXPECT_THROW(plain::ObjectPool<int>(nullptr), ArgumentNullError);
}

}  // namespace
}  // namespace kelbot
