/*
 * Runs every kind in the table at the bottom through two scenarios: it must warn before it hurts
 * and freeze while time stands still, and it must give up its dust and one part no more than once.
 * Each Kind row holds the numbers that the checks expect, and its name serves as prefab name and
 * test name alike.
 */
#include "enemy/base/character_enemy.hpp"
#include "enemy/enemy_test.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kelbot {
namespace {

struct Kind {
    const char* name;
    float height;
    /// 0 for a kind that cannot be beaten.
    int hits;
    int dust;
    bool hurts;
};

class EncounterTest : public EnemyTest, public testing::WithParamInterface<Kind> {
protected:
    void MeetAt(float x) {
        Meet(Format("- {{use: Enemies/{0}, name: Foe, position: [{1}, {2}]}}", GetParam().name, x, GetParam().height));
    }
};

TEST_P(EncounterTest, WarnsBeforeItHurtsAndStandsStillInAPause) {
    MeetAt(8);
    const Ref<SceneObject> foe = &Find("Foe");
    // Rakka needs him almost straight beneath it; for the others he stands 2.5 to the left.
    PutHero(Where("Foe").x - (GetParam().name == std::string("Rakka") ? 0.3f : 2.5f));
    ASSERT_TRUE(Until([&] { return Warns("Foe"); }, 3));
    Wait(0.3);
    EXPECT_EQ(HeroLife(), 30);

    Time::SetScale(0);
    Frames(2);
    const Vector2 place = Where("Foe");
    Wait(5);
    ASSERT_TRUE(foe);
    EXPECT_EQ(Where("Foe"), place);
    EXPECT_TRUE(Warns("Foe"));
    EXPECT_EQ(HeroLife(), 30);

    Time::SetScale(1);
    // A harmless kind has to let the full 4 seconds run out, so that Until gives false.
    EXPECT_EQ(Until([&] { return HeroLife() < 30; }, 4), GetParam().hurts);
    EXPECT_EQ(HeroLife(), GetParam().hurts ? 20 : 30);
}

TEST_P(EncounterTest, ReleasesItsDustAndOnePartOnce) {
    MeetAt(8);
    const Ref<Health> health = &Get<Health>("Foe");
    // Stops one short of the fatal hit: with 2 hits it runs once, with 1 or 0 not at all.
    for (int hit = 1; hit < GetParam().hits; ++hit) {
        Strike("Foe");
        Frames(2);
        const SpriteRenderer& sprite = *Find("Foe").GetComponentInChildren<SpriteRenderer>();
        EXPECT_GT(sprite.SharedMaterial()->GetFloat("_Alpha"), 0.5f);
        Wait(1);
        EXPECT_EQ(piecesSpawned, 0);
    }
    Strike("Foe");
    Steps(2);
    Strike("Foe");
    Wait(3);
    // Taiho gives 10 + 1 = 11. Plasma and Rakka have no dust, yet the two strikes still give one
    // part.
    EXPECT_EQ(piecesSpawned, GetParam().dust + 1);

    // Taiho stays listed as an enemy even after its death.
    const bool stays = GetParam().hits == 0 || GetParam().name == std::string("Taiho");
    EXPECT_EQ(CharacterEnemy::AllEnemies().size(), stays ? 1u : 0u);
    EXPECT_EQ(health && health->CurrentHealth > 0, GetParam().hits == 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EncounterTest,
                         testing::Values(Kind{"Zude", 0, 1, 5, true}, Kind{"Bane", 0.25f, 1, 5, true},
                                         Kind{"Zazedave", 3.5f, 1, 5, true}, Kind{"Taiho", 0, 2, 10, true},
                                         Kind{"Zangai", 0, 1, 5, true}, Kind{"Soradekurage", 0.6f, 1, 5, false},
                                         Kind{"Soradekurage2", 0.6f, 2, 10, false}, Kind{"Plasma", 2.5f, 0, 0, true},
                                         Kind{"Rakka", 4.5f, 0, 0, true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kelbot
