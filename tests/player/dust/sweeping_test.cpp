/*
 * Plays the hero's and the robot's sweeping against real dust: who takes which piece, how fast,
 * past which walls, and what is counted for it. The fixture loads both characters with the robot's
 * sweeping switched off, so that they don't compete, and records the score events and skill
 * progress they send. Tests then put down pieces, step the game and compare stocks with those
 * records. The last test instead checks the collection's data against the spawner templates.
 */
#include "core/events/qf_event_manager.hpp"
#include "core/tables/collection_data.hpp"
#include "core/tables/item_collection_database.hpp"
#include "core/words/word_data_instance.hpp"
#include "engine/animation/animator.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/dust/character_kelbot_sweeping.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/dust_prefab_database.hpp"
#include "player/dust/dust_test.hpp"
#include "player/hero_test.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Gauge = DavozSkillProgressEventMessage::EventType;

class DustSweepingTest : public HeroTest,
                         QFEventListener<DustEvent>,
                         IEventMessageSubscriber<DavozSkillProgressEventMessage> {
protected:
    /// The hero is at (-4, 0), and the robot, who is not sweeping, at (6, 0).
    void LoadSweepers(const std::string& objects = "") {
        LoadHero(objects);
        hero = &Get<CharacterDodazSweeping>("Dodaz");
        robot = &Robot().RequireComponent<CharacterKelbotSweeping>();
        robot->PermitAbility(false);
        robot->GetTransform().SetPosition({6, 0.5f});
        Steps(5);
        // Listening starts after the settling steps, so events sent while loading are not
        // recorded.
        QFEventManager::AddListener<DustEvent>(this);
        EventMessageManager::StartSubscribe<DavozSkillProgressEventMessage>(this);
    }

    Ref<CharacterDodazSweeping> hero;
    Ref<CharacterKelbotSweeping> robot;
    int dustGets = 0;
    std::vector<std::pair<Gauge, float>> progress;

private:
    // The comparison adds 1 for a "DustGet" and 0 for any other dust event.
    void OnQFEvent(DustEvent event) override { dustGets += event.EventName == "DustGet"; }
    void OnEvent(DavozSkillProgressEventMessage message) override { progress.emplace_back(message.eventType, message.progress); }
};

TEST_F(DustSweepingTest, TheHeroScoresAHeapAndKeepsAnItemApart) {
    LoadSweepers();
    for (int i = 0; i < 10; ++i) PutDust({-2.5f, 0.3f + 0.1f * i}, i % 2 ? "Dust/One" : "Dust/Leaf/One");
    const Ref<Dust> item = PutDust({-5.5f, 0.5f}, "Dust/Items/Lost_1_1");
    // Ten pieces of the heap and the one item.
    EXPECT_EQ(hero->dustsInSweepArea.size(), 11);
    Steps(15);
    EXPECT_EQ(hero->m_animator->GetFloat("Suction"), 1);

    EXPECT_TRUE(Until([&] { return item->state == Dust::StateID::PartsAnim; }));
    Wait(0.5);
    EXPECT_GT(item->GetTransform().LocalScale().x, 1);
    Wait(2);
    // The item is missing from the total and from the score events, and shows up only under its
    // own id.
    EXPECT_EQ(hero->dustTotalStockCount, 10);
    EXPECT_EQ(dustGets, 10);
    EXPECT_THAT(hero->dustStocksByItemId, ElementsAre(Pair("d000", 10), Pair("straw_hat", 1)));
    EXPECT_EQ(hero->m_animator->GetFloat("Suction"), 0);
    EXPECT_EQ(DustManager::Instance()->CountInWorld(), 0);
    EXPECT_TRUE(hero->dustsInSweepArea.empty());
}

TEST_F(DustSweepingTest, AWallHidesDustUnlessItIsIgnored) {
    // The wall covers x -3.1 to -2.9, between the hero at -4 and the piece at -2.6. The other
    // piece is farther away, 2 against 1.4, but in the open, so distance can't be what saves the
    // hidden one.
    LoadSweepers("- {layer: Platforms, position: [-3, 1], components: [BoxCollider2D: {size: [0.2, 2]}]}");
    const Ref<Dust> hidden = PutDust({-2.6f, 0.3f}), farther = PutDust({-6, 0.3f});
    Wait(1);
    EXPECT_TRUE(hidden->CanSweep());
    EXPECT_EQ(farther->state, Dust::StateID::Despawn);

    hero->ignoreWall = true;
    hero->alwaysSweep = false;
    // Ignoring walls must not be enough by itself: with the ability withdrawn the piece stays for
    // another second.
    hero->PermitAbility(false);
    Wait(1);
    EXPECT_TRUE(hidden->CanSweep());
    hero->PermitAbility(true);
    Wait(1);
    EXPECT_EQ(hero->dustTotalStockCount, 2);
}

TEST_F(DustSweepingTest, TheRateHoldsAndTheNearestGoesFirst) {
    LoadSweepers();
    hero->dustSweepPerSecond = 3;
    for (int i = 0; i < 12; ++i) PutDust({-2.f, 0.3f + 0.1f * i});
    // Put down last, so going first is owed to its distance of about 0.8 and not to the order of
    // creation.
    const Ref<Dust> nearest = PutDust({-4.8f, 0.9f});
    Steps(2);
    EXPECT_TRUE(nearest->IsSwept());
    Wait(2.55);
    // At 3 a second, the roughly 2.6 seconds played bring in 7 of the 13 pieces, so the rate is
    // the limit and not the supply.
    EXPECT_EQ(hero->dustTotalStockCount, 7);
}

TEST_F(DustSweepingTest, TheRobotChargesItsSkillsAndScoresNothing) {
    LoadSweepers();
    robot->PermitAbility(true);
    robot->dustFancyStockLimit = robot->dustIronStockLimit = 2;
    robot->dustLeafStockLimit = 4;
    // Waits for each piece to be gone before the next, which keeps the order of the progress
    // messages fixed.
    const auto feed = [&](const std::string& kind) {
        const Ref<Dust> dust = PutDust({6, 1.5f}, "Dust/" + kind + "One");
        EXPECT_TRUE(Until([&] { return dust->state == Dust::StateID::Despawn; }));
    };
    for (const char* kind : {"", "Fancy/", "Leaf/", "Iron/"}) feed(kind);
    EXPECT_FALSE(robot->ignoreWall || Find("Shockwave").ActiveSelf());
    // The second fancy piece reaches the limit of 2 and sets off the shockwave; the second iron
    // one likewise turns on ignoreWall.
    feed("Fancy/");
    EXPECT_TRUE(Find("Shockwave").ActiveSelf());
    feed("Iron/");
    EXPECT_TRUE(robot->ignoreWall);

    // A hostile robot still stocks the leaf piece but reports no progress for it.
    Robot().isHostile = true;
    feed("Leaf/");
    using enum Gauge;
    // Fancy is red, leaf green and iron blue: one of 2, one of 4 and one of 2 give 0.5, 0.25 and
    // 0.5. A gauge that fills reports 0, as its stock starts again. Plain dust sends nothing.
    EXPECT_THAT(progress, ElementsAre(Pair(RedStockChanged, 0.5f), Pair(GreenStockChanged, 0.25f), Pair(BlueStockChanged, 0.5f),
                                      Pair(RedStockChanged, 0), Pair(BlueStockChanged, 0)));
    EXPECT_EQ(robot->dustLeafStockCount, 2);
    // All seven pieces fed count here, whatever was spent on skills.
    EXPECT_EQ(robot->dustTotalStockCount, 7);
    EXPECT_EQ(hero->dustTotalStockCount + dustGets, 0);
}

TEST_F(DustSweepingTest, TheRobotScansForDustAhead) {
    LoadSweepers();
    robot->characterPhysics2D()->SetIsFacingRight(true);
    const Ref<Dust> dust = PutDust({4, 0.3f});
    // The dust lies 2 to the robot's left. The scan range reaches both ways, while the forward
    // check follows the facing.
    EXPECT_TRUE(robot->HasAnyDustInScanRange());
    EXPECT_FALSE(robot->HasAnyDustInForwardSide());
    robot->characterPhysics2D()->SetIsFacingRight(false);
    EXPECT_TRUE(robot->HasAnyDustInForwardSide());

    // The steps on either side of the move let the scan area notice the piece come and then go.
    Steps(2);
    dust->GetTransform().SetPosition({0, 0.3f});
    Steps(2);
    EXPECT_FALSE(robot->HasAnyDustInScanRange());
    EXPECT_EQ(robot->scanAreaEnter, 1);
    EXPECT_EQ(robot->scanAreaExit, 1);
}

// Gathers the ids that the templates can spawn and those that the collection lists, and wants the
// two sets equal, so an item missing on either side fails.
TEST_F(DustTest, EveryEntryOfTheCollectionHasItsWordsAndItsPartsCanBeSpawned) {
    const auto database = Resources::Load<DustPrefabDatabase>("Dust/Database");
    std::set<std::string> obtainable;
    for (const char* folder : {"Dust/Items", "Dust/Parts"}) {
        for (const std::string& path : Resources::List(folder, ".template.yaml")) {
            for (const auto& selection : Resources::LoadTemplate(path)->RequireComponent<DustSpawner2Settings>().prefabSelections) {
                Dust* prefab = nullptr;
                std::string id;
                // An assertion, because the prefab is used on the next line.
                ASSERT_TRUE(database->FindPrefab(selection.prefabID, prefab, id) && prefab) << path;
                EXPECT_EQ(prefab->subSpriteRenderes.at(0)->sprite, ItemCollectionDatabase::Instance()->GetSprite(id)) << id;
                // Inserting fails for an id already seen, so no two selections may give the same
                // item.
                EXPECT_TRUE(obtainable.insert(id).second) << id;
            }
        }
    }

    std::set<std::string> listed;
    const auto collection = Resources::Load<ScriptableCollectionData>("Data/CollectionData");
    for (const KelbotCollectionData& entry : collection->CollectionList) {
        listed.insert({entry.parts1, entry.parts2, entry.parts3, entry.parts4, entry.parts5, entry.parts6, entry.parts7, entry.parts8});
        for (const std::string& tag : {entry.name, entry.hint, entry.info}) {
            EXPECT_NE(WordDataInstance::Instance()->GetWordData(tag), "") << tag;
        }
    }
    listed.erase("");
    EXPECT_EQ(listed, obtainable);
}

}  // namespace
}  // namespace kelbot
