/*
 * Checks when, where and which dust the spawners emit, from scheduled bursts to death drops and
 * the stage templates. A test loads a yard with a spawner whose fields are overridden in YAML,
 * then steps the game or spawns by hand, and reads the result from the shared dust registry.
 * Counts there cover the whole world, so each case begins with a fresh yard.
 */
#include "engine/physics/physics_2d.hpp"
#include "player/dust/dust_test.hpp"

namespace kelbot {
namespace {

class DustSpawnerTest : public DustTest {
protected:
    // The changes are pasted into a YAML flow map, so they must be comma-separated pairs of a
    // field path and its value. The returned spawner belongs to the yard just loaded and is not to
    // be used after the next load.
    DustSpawner2& LoadSpawner(const std::string& changes) {
        LoadYard("- {use: Dust/One, position: [0, 2], set: {" + changes + "}}");
        return Get<DustSpawner2>("One");
    }
};

TEST_F(DustSpawnerTest, EmitsOnSchedule) {
    struct Case {
        std::string changes;
        /// Just after the start, and then every half second.
        std::array<int, 5> counts;
    };
    const std::string preset = "DustSpawner2Settings: ";
    const std::string manual = preset + "{templateType: Manual}, DustSpawner2.emission: ";
    // RepeatOverTime emits one piece a cycle whatever its burstCount, so three cycles end at 3.
    // With -1 cycles RepeatBurst goes on without end, but an interval of 0 gives a single burst.
    // Manual leaves the emission fields in charge: 10 a second is 5 every half second.
    const Case cases[] = {
        {preset + "{burstCount: 5}", {5, 5, 5, 5, 5}},
        {preset + "{burstCount: 5}, DustSpawner2.main.startDelay: 1", {0, 0, 5, 5, 5}},
        {preset + "{templateType: RepeatOverTime, burstCount: 9, burstCycles: 3, burstInterval: 0.5}", {0, 1, 2, 3, 3}},
        {preset + "{templateType: RepeatBurst, burstCount: 2, burstCycles: -1, burstInterval: 0.5}", {0, 2, 4, 6, 8}},
        {preset + "{templateType: RepeatBurst, burstCount: 2, burstCycles: -1, burstInterval: 0}", {2, 2, 2, 2, 2}},
        {preset + "{templateType: OnDeath}", {0, 0, 0, 0, 0}},
        {preset + "{prefabSelections: [{prefabID: 1, weight: 0}]}", {0, 0, 0, 0, 0}},
        {preset + "{prefabSelections: [{prefabID: -5}]}", {0, 0, 0, 0, 0}},
        {manual + "{enabled: true, rateOverTime: 10}", {0, 5, 10, 15, 20}},
        {manual + "{enabled: false, rateOverTime: 10}", {0, 0, 0, 0, 0}},
    };
    for (const auto& [changes, counts] : cases) {
        Restart();
        LoadSpawner(changes);
        for (const int count : counts) {
            // Counted before stepping, so the first number is the state right after loading.
            EXPECT_EQ(Registry().CountInWorld(), count) << changes;
            Steps(25);
        }
    }
}

TEST_F(DustSpawnerTest, PlacesInTheZoneLaunchesIntoTheConeAndPicksByWeight) {
    // With a burstCount of 0 the only pieces are those spawned by hand below.
    DustSpawner2& spawner = LoadSpawner(R"(RectZone.zone: [-3, 1, 6, 0.2], DustSpawner2Settings:
        {burstCount: 0, angle: 90, angleWidth: 20, prefabSelections: [{prefabID: 1}, {prefabID: 4, weight: 3000}]})");
    int iron = 0;
    for (int i = 0; i < 200; ++i) {
        const Dust& dust = *spawner.SpawnInsideOfZone();
        // With the spawner at (0, 2) the zone covers x -3 to 3 and y 3 to 3.2. Pieces stay 0.35
        // clear of its ends and, in so thin a zone, lie on the middle line at 3.1.
        EXPECT_LT(std::abs(dust.posiiton().x), 2.65f);
        EXPECT_NEAR(dust.posiiton().y, 3.1f, 0.001f);
        // An angle of 90 points left, and a width of 20 allows 10 degrees to either side.
        EXPECT_LE(Vector2::Angle(dust.cachedRigidbody2D()->Velocity(), Vector2::Left), 10.01f);
        iron += dust.dustType == Dust::DustType::Iron;
    }
    // Three in four should be iron. The standard deviation is about 6, so 20 leaves room for
    // chance.
    EXPECT_NEAR(iron, 150, 20);
}

TEST_F(DustSpawnerTest, EmitsNothingWhenItDoesNotKnowWhat) {
    ExpectError("出現するDustの種類が未指定です");
    // No kinds to choose from, no settings at all, and a record that names a missing prefab.
    for (const char* changes : {"DustSpawner2Settings.prefabSelections: []",
                                "DustSpawner2: {settings: null, emission: {enabled: true, rateOverTime: 60}}",
                                "DustSpawner2.prefabDatabase: {records: {_values: [{id: 1, prefabName: Missing}]}}"}) {
        EXPECT_EQ(LoadSpawner(changes).SpawnInsideOfZone(), nullptr) << changes;
        EXPECT_EQ(Registry().CountInWorld(), 0) << changes;
    }
}

TEST_F(DustSpawnerTest, ADeathBurstComesAtOnceOnlyOnceAndPassesThroughTheBody) {
    LoadYard("- {use: Character/Plain, children: [{use: Dust/Drop}]}\n- {use: Dust/Drop, name: Crate, position: [6, 1]}");
    // The second death must add nothing to the five pieces of the first.
    for (int i = 0; i < 2; ++i) Get<DustSpawner2OnDeath>("Drop").OnDeath();
    EXPECT_EQ(Registry().CountInWorld(), 5);
    for (const Ref<Dust>& dust : Pieces()) {
        EXPECT_TRUE(Physics2D::GetIgnoreCollision(*dust->boxCollider2D, Get<Collider2D>("Plain")));
    }

    // The crate's spawner keeps its own record of having burst, so five more come.
    Get<DustSpawner2OnDeath>("Crate").OnDeath();
    EXPECT_EQ(Registry().CountInWorld(), 10);
}

TEST_F(DustSpawnerTest, EachStageSpawnerScoresItsFixedCountAndKeepsItAboveGround) {
    const std::pair<std::string, int> sizes[] = {{"One", 1}, {"Few", 5}, {"Line", 5}, {"Heap", 10}, {"Pile", 20}};
    for (const std::string kind : {"", "Fancy/", "Leaf/", "Iron/"}) {
        for (const auto& [size, count] : sizes) {
            SCOPED_TRACE(kind + size);
            // The narrow ones stand against the wall.
            LoadYard(fmt::format("- {{use: Dust/{}{}, position: [{}, 0.5]}}", kind, size, size == "Line" || size == "Pile" ? 9.5 : 11.5));
            Wait(2);
            EXPECT_EQ(Registry().CountInWorld(), count);
            for (const Ref<Dust>& dust : Pieces()) {
                EXPECT_EQ(dust->itemCollectionId, Dust::PlainDustId);
                // The box spans x 4 to 12 and y 0 to 3, so a piece squeezed through the floor
                // falls out of it.
                EXPECT_TRUE(Rect(4, 0, 8, 3).Contains(dust->posiiton()));
            }
        }
    }
}

}  // namespace
}  // namespace kelbot
