/*
 * Drives whole levels through the shared managers: where the player starts, what the level bounds
 * do, how a level is left, and what the interface, time and backdrops show. Tests change the scene
 * or a manager, let frames or steps pass and read the outcome from objects looked up by name.
 * GameManager keeps its points of entry across scene loads, which the first test relies on.
 */
#include "character/character_test.hpp"
#include "character/level/check_point.hpp"
#include "character/level/game_manager.hpp"
#include "character/level/gui_manager.hpp"
#include "character/level/level_manager.hpp"
#include "character/level/parallax.hpp"
#include "engine/widgets/label.hpp"

namespace kelbot {
namespace {

using LevelTest = CharacterTest;

TEST_F(LevelTest, ThePlayerStartsAtAValidPointOfEntryOrElseAtTheCheckPoint) {
    // The list holds just Door, so index 1 is out of range and the player starts at x = -4, while
    // index 0 puts it at Door's x = 6.
    for (const auto& [index, x] : {std::pair{1, -4.f}, {0, 6.f}}) {
        GameManager::Instance()->StorePointsOfEntry("Test", index, Face::Left);
        Load(
            "{extends: Playground, objects: [{name: Door, position: [6, 1]}], set: {Level/LevelManager.PointsOfEntry: "
            "[Door]}}");
        Steps();
        EXPECT_FLOAT_EQ(Where("Player").x, x);
        EXPECT_TRUE(Get<Character>("Player").IsFacingRight());
    }
    // Both rounds store under the name "Test", and a single entry is left.
    EXPECT_EQ(GameManager::Instance()->PointsOfEntry.size(), 1);
}

TEST_F(LevelTest, TheBoundsHoldAtTheTopAndKillAtTheBottom) {
    LoadPlayground(R"(
- {name: Flag, layer: Volumes, position: [5, 1], components: [BoxCollider2D: {isTrigger: true}, CheckPoint]})");
    MoveTo("Player", {0, 25});
    Body("Player").SetVelocity({2, 9});
    // One millisecond is too short for gravity to matter, so the drop from 25 to 20 and the loss
    // of upward speed come from the bounds. The sideways speed of 2 must survive.
    Frames(1, 0.001);
    EXPECT_THAT(Body("Player").Position(), IsNear(0, 20));
    EXPECT_THAT(Body("Player").Velocity(), IsNear(2, 0));

    MoveTo("Player", {5, 0.1f});
    // The steps let the player's contact with Flag register before it is moved away.
    Steps(2);
    int deaths = 0;
    Get<Health>("Player").OnDeath.Add([&] { ++deaths; });
    MoveTo("Player", {-30, -7});
    Steps(5);
    // The player gets five steps after being put below the bounds, yet death must be announced
    // once.
    EXPECT_EQ(deaths, 1);

    LevelManager& level = *LevelManager::Instance();
    level.Start(level.SoloModeRestart());
    Wait(1);
    EXPECT_NEAR(Where("Player").x, 5, 0.01f);
    EXPECT_TRUE(Get<Character>("Player").ConditionState.Is(CharacterConditions::Normal));
}

TEST_F(LevelTest, LeavingDisablesThePlayerAndWaitsForTheFade) {
    AddFile("StartScreen.scene.yaml", "objects: []");
    LoadPlayground();
    LevelManager::Instance()->GotoLevel("");
    EXPECT_FALSE(Get<Character>("Player").Enabled());
    // The old scene must still be active here; the polling below then leaves the exact length of
    // the fade open.
    Wait(0.9);
    EXPECT_EQ(Scenes::Active().name, "Test");
    EXPECT_TRUE(Until([] { return Scenes::Active().name == "StartScreen"; }));
}

TEST_F(LevelTest, TheInterfaceShowsPointsHealthAndTheControls) {
    LoadPlayground(R"(
- {use: Character/Plain, set: {Health.PointsWhenDestroyed: 42}}
- name: Interface
  components: [GUIManager: {PointsText: Points, HealthBars: [Bar], Arrows: Arrows}]
  children:
    - {name: Points, components: [Label]}
    - {name: Bar, components: [QFProgressBar: {PlayerID: Player1, fill: .}]}
    - {name: Arrows, components: [CanvasGroup]})");
    Get<Health>("Plain").Kill();
    Get<Health>("Player").Damage(4, nullptr, 0, 0);
    EXPECT_EQ(Get<Label>("Points").text, "000042");
    // Damage of 4 leaving a scale of 0.6 means the bar shows 6 of 10 health.
    EXPECT_FLOAT_EQ(Find("Bar").GetTransform().LocalScale().x, 0.6f);
    EXPECT_FALSE(Find("Arrows").ActiveSelf());
}

TEST_F(LevelTest, ATimeModifierSlowsTimeForItsDurationInRealSeconds) {
    LoadYard(R"(
- {components: [QFTimeManager]}
- {use: Character/Plain}
- {name: Clock, layer: Volumes, position: [0, 1], components: [CircleCollider2D: {isTrigger: true}, TimeModifier]})");
    Wait(0.9);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The two waits bracket the duration: time is still slowed after 0.9 and back to normal by
    // 1.2.
    Wait(0.3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Find("Clock").ActiveSelf());
}

TEST_F(LevelTest, BackdropsFollowTheCameraAndRepeat) {
    LoadYard(R"(
- {name: Eye, components: [ParallaxCamera]}
- {name: Hills, position: [0, 2], components: [ParallaxElement: {follow: [0.5, 0.25], repeatWidth: 20}]})");
    MoveTo("Eye", {30, 4});
    Frames();
    // Following gives x = 30 * 0.5 = 15 and y = 2 + 4 * 0.25 = 3. Hills then lies 15 behind the
    // camera, more than half its repeat width of 20, so it jumps ahead by 20 to 35.
    EXPECT_THAT(Where("Hills"), IsNear(35, 3));
    Get<ParallaxCamera>("Eye").MoveParallax = false;
    MoveTo("Eye", {0, 0});
    Frames();
    EXPECT_THAT(Where("Hills"), IsNear(35, 3));
}

}  // namespace
}  // namespace kelbot
