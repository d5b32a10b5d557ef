/*
 * Tests the boss through the numbered commands that a behaviour graph would give him: an action is
 * begun, then polled until its status is Success, while conditions, states and variables are read
 * by number. The arena is loaded without the graph, so the test alone gives orders. LoadArena
 * leaves the boss waiting before his intro, and LoadBattle goes on through the intro into the
 * fight. A Witness collects the camera shakes and gauge events that the boss causes on the way.
 */
#include "behaviour/command/commandable_variable_database.hpp"
#include "character/character_test.hpp"
#include "character/guns/projectile.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"
#include "character/input/kelbot_input_manager.hpp"
#include "core/contracts/camera_shake_event.hpp"
#include "enemy/boss/boss_cutin_ui.hpp"
#include "enemy/boss/character_animator_boss00.hpp"
#include "enemy/boss/character_enemy_boss00.hpp"
#include "enemy/boss/character_enemy_boss00_settings.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/widgets/label.hpp"
#include "player/dust/dust.hpp"
#include "stage/zones/spawners.hpp"
#include "ui/hud/ui_boss_life.hpp"

namespace kelbot {
namespace {

using testing::ElementsAre;
using Boss = CharacterEnemyBoss00;
using enum Boss::ActionID;
using enum Boss::ConditionID;

/// Notes what the boss tells the camera and the life gauge.
struct Witness : IEventMessageSubscriber<CameraShakeEvent>,
                 QFEventListener<BossLifeStartEvent>,
                 QFEventListener<BossLifeEvent>,
                 QFEventListener<BossLifeEndEvent> {
    void Listen() {
        EventMessageManager::StartSubscribe<CameraShakeEvent>(this);
        QFEventManager::AddListener<BossLifeStartEvent>(this);
        QFEventManager::AddListener<BossLifeEvent>(this);
        QFEventManager::AddListener<BossLifeEndEvent>(this);
    }
    void OnEvent(CameraShakeEvent shake) override { shakes.push_back(shake.vector.y); }
    void OnQFEvent(BossLifeStartEvent event) override { gauge.push_back("start " + ToText(event.Life)); }
    void OnQFEvent(BossLifeEvent event) override { gauge.push_back(ToText(event.Life)); }
    void OnQFEvent(BossLifeEndEvent) override { gauge.push_back("end"); }

    std::vector<float> shakes;
    std::vector<std::string> gauge;
};

/// The real arena with the test in place of the graph. The boss lands at x = -5.5, 0 and 5.5, and starts at 5.5.
class BossTest : public CharacterTest {
protected:
    void LoadArena(const std::string& scene = "HeroYard") {
        LoadYard("- {use: Enemies/BossArena, position: [-10.5, 0], remove: ['Boss:CharacterUpdateBehaviourTree']}", scene);
        boss = &Get<Boss>("Boss");
        witness.Listen();
        Steps(5);
        // HeroYard is the scene with a hero. He waits at the far left, beyond the boss's leftmost
        // landing at -5.5, so that jumps do not hurt him.
        if (scene == "HeroYard") MoveTo("Dodaz", {-9, 0});
        Steps(5);
    }

    void LoadBattle(const std::string& scene = "HeroYard") {
        LoadArena(scene);
        Do(PlayBossIntro);
        boss->ExecuteCommandableChangeState(0, 3);
        // Drops the start event of the intro, so that tests see only what the fight itself
        // reports.
        witness.gauge.clear();
    }

    void Begin(Boss::ActionID action) { boss->ExecuteCommandAction(static_cast<int>(action)); }
    bool IsDone(Boss::ActionID action) {
        return boss->GetExecutingCommandStatusAction(static_cast<int>(action)) == TaskStatus::Success;
    }
    /// Gives the greatest height that the boss reached meanwhile.
    float Do(Boss::ActionID action) {
        Begin(action);
        float top = 0;
        EXPECT_TRUE(Until([&] {
            // Measured before the status is asked, so the step in which the action ends counts as
            // well.
            top = std::max(top, Where("Boss").y);
            return IsDone(action);
        }));
        return top;
    }
    bool Holds(Boss::ConditionID condition) { return boss->ExecuteCommandCondition(static_cast<int>(condition)); }
    // Hits the weak point's own Health, while Life reads that of the boss. The damage gets from
    // one to the other only while the weak point is open.
    void Strike(int damage) { Get<Health>("WeakPoint").Damage(damage, nullptr, 0, 0); }
    int Life() { return Get<Health>("Boss").CurrentHealth; }

    Ref<Boss> boss;
    Witness witness;
};

TEST_F(BossTest, JumpsToTheZoneItIsToldAndRemembersOnlyMainZones) {
    LoadBattle();
    struct Case {
        Boss::ActionID action;
        int variable, value;
        float x;
        Boss::ConditionID place;
    };
    // The first three set variable 2 to another zone than the action's own and must ignore it.
    // CustomJumpMove obeys it: 1 leads to 5.5. CustomJumpMoveSub reads variable 5, where 4 leads
    // to -2.75 and the unknown 99 to the centre. Neither of these two changes the remembered
    // place, so the right block still holds.
    for (const Case& c : {Case{JumpMoveRightBlock, 2, -1, 5.5f, PlaceIsRightBlock},
                          Case{JumpMoveLeftBlock, 2, 1, -5.5f, PlaceIsLeftBlock},
                          Case{JumpMoveCenterBlock, 2, 1, 0, PlaceIsCenterBlock},
                          Case{CustomJumpMove, 2, 1, 5.5f, PlaceIsRightBlock},
                          Case{CustomJumpMoveSub, 5, 4, -2.75f, PlaceIsRightBlock},
                          Case{CustomJumpMoveSub, 5, 99, 0, PlaceIsRightBlock}}) {
        SCOPED_TRACE(EnumName(c.action));
        boss->SetCommandableVariableInteger(c.variable, c.value);
        EXPECT_NEAR(Do(c.action), boss->settings->highJumpHeight, 0.05f);
        EXPECT_THAT(Where("Boss"), IsNear(c.x, 0));
        EXPECT_TRUE(Holds(c.place));
        EXPECT_EQ(Holds(PlaceIsLeftBlock) + Holds(PlaceIsCenterBlock) + Holds(PlaceIsRightBlock), 1);
    }
    ASSERT_EQ(witness.shakes.size(), 6u);
    // With the hero at -9, the landings at -5.5, 0 and 5.5 are 3.5, 9 and 14.5 away from him.
    EXPECT_GT(witness.shakes[1], witness.shakes[2]) << "the nearer the hero, the stronger";
    EXPECT_GT(witness.shakes[2], witness.shakes[3]);
    EXPECT_EQ(Get<Health>("Dodaz").CurrentHealth, 30) << "the corner is safe";
}

TEST_F(BossTest, AJumpFollowsItsVariablesInFlightAndItsStompHurts) {
    LoadBattle();
    MoveTo("Dodaz", {-2, 0});
    Begin(JumpMoveCenterBlock);
    ASSERT_TRUE(Until([&] { return Where("Boss").y > 1; }));
    // Changed when the boss is already above 1, so the peak can only match if the jump reads the
    // variable in flight and not just at take-off.
    boss->SetCommandableVariableInteger(0, 2);
    EXPECT_NEAR(Do(JumpMoveCenterBlock), boss->settings->lowJumpHeight, 0.05f);
    EXPECT_EQ(Get<Health>("Dodaz").CurrentHealth, 20);
    Wait(1);
    EXPECT_FALSE(FindObject("Wave")) << "the stomp went back to its pool";

    boss->SetCommandableVariableInteger(1, 7);
    EXPECT_LT(Do(JumpMoveRightBlock), 0.01f) << "no time in the air";
    EXPECT_THAT(Where("Boss"), IsNear(5.5f, 0));
}

TEST_F(BossTest, HopsInPlaceThenDropsStonesOnTheChosenZone) {
    LoadBattle();
    // Variable 3 chooses where the stones fall, and -1 is the left zone. The boss himself must
    // come down where he stood, at 5.5.
    boss->SetCommandableVariableInteger(3, -1);
    EXPECT_NEAR(Do(JumpFallStone), boss->settings->stoneFallJumpHeight, 0.05f);
    EXPECT_THAT(Where("Boss"), IsNear(5.5f, 0));
    EXPECT_EQ(witness.shakes.size(), 1u);
    const auto stones = FindComponents<DelayedSpawner>();
    ASSERT_EQ(stones.size(), 2u);
    for (const DelayedSpawner* stone : stones) EXPECT_LT(stone->GetTransform().Position().x, -3);

    // Puts the hero where one of the stones will fall. It costs him 10, and after three seconds
    // both spawners must be gone.
    MoveTo("Dodaz", stones[0]->GetTransform().Position());
    Wait(3);
    EXPECT_EQ(Get<Health>("Dodaz").CurrentHealth, 20);
    EXPECT_FALSE(FindComponent<DelayedSpawner>());
}

TEST_F(BossTest, TurnsToTheHeroAndHitsHimOnEitherSide) {
    LoadBattle();
    // From the centre the boss has the hero first on his left, at -9, and later on his right, at
    // 5.
    Do(JumpMoveCenterBlock);
    Do(FireBulletToPlayer);
    Wait(3.5);
    EXPECT_EQ(Get<Health>("Dodaz").CurrentHealth, 20);

    MoveTo("Dodaz", {5, 0});
    boss->ExecuteCommandTurn(Face::Right, false);
    // Called by hand, so that the start of the turn can be seen before a step has run.
    boss->LateFixedProcessAbility();
    EXPECT_FALSE(boss->CanCommandTurn()) << "a turn lasts as long as its animation";
    ASSERT_TRUE(Until([&] { return boss->CanCommandTurn(); }));
    EXPECT_EQ(boss->GetCommandTurningState(), TurningState::Right);
    Do(FireBulletToPlayer);
    Wait(1);
    EXPECT_EQ(Get<Health>("Dodaz").CurrentHealth, 10);

    // With true the turn skips its animation: the state is Left at once, without a step in
    // between.
    boss->ExecuteCommandTurn(Face::Left, true);
    EXPECT_EQ(boss->GetCommandTurningState(), TurningState::Left);
    Frames();
    EXPECT_TRUE(boss->animatorBoss->IsFacingTo(Face::Left));
}

TEST_F(BossTest, ACannonThatBreaksOffInTheWindUpOrBeforeFiresNothing) {
    LoadBattle();
    Begin(FireBulletToPlayer);
    ASSERT_TRUE(Until([&] { return boss->animatorBoss->IsPlayingPreAttack(); }));
    // Written directly, without Damage and its events, so it is the low life itself that ends the
    // action. The first order breaks off in the wind-up, the second before it.
    Get<Health>("Boss").CurrentHealth = 10;
    ASSERT_TRUE(Until([&] { return IsDone(FireBulletToPlayer); }));
    Begin(FireBulletToPlayer);
    Steps();
    EXPECT_TRUE(IsDone(FireBulletToPlayer));
    // Looks among inactive objects too, so a shot that was fired and then switched off would also
    // be found.
    EXPECT_FALSE(FindComponent<Projectile>(Inactive::Include));
}

TEST_F(BossTest, IsHurtOnlyWhileOpenAndShowsItOnlyInBattle) {
    LoadBattle();
    Strike(5);
    EXPECT_EQ(Life(), 30);

    Do(WeakPointOpen);
    EXPECT_TRUE(boss->animatorBoss->IsPlayingWeakPointLoop());
    Strike(5);
    Frames();
    EXPECT_TRUE(Holds(AnimatorIsPlaying_Damaged));
    EXPECT_LT(Get<SpriteRenderer>("Hatch").color.g, 0.5f);
    Wait(1);
    EXPECT_EQ(Get<SpriteRenderer>("Hatch").color, Color::White);

    // Puts machine 1 into Damage, its state 2. A hit now still costs 5, from 25 to 20, but sends
    // no gauge event, which is why 25 stays the only entry.
    boss->ExecuteCommandableChangeState(1, 2);
    EXPECT_TRUE(Holds(AnimatorIsPlaying_Damaged));
    Strike(5);
    EXPECT_EQ(Life(), 20);
    EXPECT_THAT(witness.gauge, ElementsAre("25"));

    Do(WeakPointOpen);
    Begin(WeakPointClose);
    // Closing keeps hits out from its beginning, though the action is not done until its animation
    // is over.
    Strike(5);
    EXPECT_EQ(Life(), 20);
    EXPECT_FALSE(IsDone(WeakPointClose));
    Do(WeakPointClose);
    EXPECT_TRUE(boss->animatorBoss->IsPlayingWait());
}

TEST_F(BossTest, DefeatEndsTheGaugeAndAfterItsTimeBurstsIntoDustOnce) {
    LoadBattle("Yard");
    Do(WeakPointOpen);
    Strike(30);
    EXPECT_THAT(witness.gauge, ElementsAre("0", "end"));
    // The whole life is gone in one hit: machine 0 goes to state 4, the defeat, and machine 1 back
    // to 0, Inactive.
    EXPECT_TRUE(boss->IsCommandableCurrentState(0, 4));
    EXPECT_TRUE(boss->IsCommandableCurrentState(1, 0));
    EXPECT_FALSE(Get<KelbotDamageOnTouch>("Heat").Enabled());
    Wait(boss->settings->deathAnimationTime - 0.1);
    ASSERT_TRUE(boss);
    EXPECT_FALSE(FindComponent<Dust>());
    // The wait stopped 0.1 s short of the death time, and two frames of 0.1 s lead past it. The
    // Ref then turns false, as its object is destroyed.
    Frames(2, 0.1);
    EXPECT_FALSE(boss);
    EXPECT_EQ(FindComponents<Dust>().size(), 33u) << "30 pieces and 3 parts";
}

TEST_F(BossTest, DeathBeforeTheBattleOnlyMakesHimHarmless) {
    LoadArena();
    Get<Health>("Boss").Kill();
    Wait(3);
    ASSERT_TRUE(boss);
    // Still the state from before the battle: no defeat was begun, so the boss is neither removed
    // nor turned into dust.
    EXPECT_EQ(boss->GetCommandableCurrentStateID(0), 2);
    EXPECT_FALSE(Get<KelbotDamageOnTouch>("Heat").Enabled());
}

TEST_F(BossTest, TheIntroHoldsThePlayerUntilTheBossHasAppeared) {
    LoadArena();
    EXPECT_TRUE(Holds(PlayerIsLeftBlock));
    EXPECT_FALSE(Holds(PlayerIsIntroBlock) || Holds(PlayerIsCenterBlock) || Holds(PlayerIsRightBlock));
    MoveTo("Dodaz", {0, 0});
    // The intro block overlaps the centre one, so both conditions hold at 0.
    EXPECT_TRUE(Holds(PlayerIsIntroBlock) && Holds(PlayerIsCenterBlock));

    Begin(PlayBossIntro);
    // The start is sent as soon as the action begins, before a step has run.
    EXPECT_THAT(witness.gauge, ElementsAre("start 30"));
    Wait(2);
    EXPECT_TRUE(Find("Band").ActiveSelf());
    EXPECT_EQ(Get<Label>("Band/Name").text, "King Stove");
    EXPECT_FALSE(IsDone(PlayBossIntro));
    EXPECT_FALSE(KelbotInputManager::IsGateOpen());
    EXPECT_TRUE(Get<Health>("Dodaz").Invulnerable());

    ASSERT_TRUE(Until([&] { return IsDone(PlayBossIntro); }));
    EXPECT_TRUE(boss->animatorBoss->IsPlayingWait());
    // The gate and the hero's invulnerability must both be undone by the time the action reports
    // success, or the fight would start with a player who cannot act or be hurt.
    EXPECT_TRUE(KelbotInputManager::IsGateOpen());
    EXPECT_FALSE(Get<Health>("Dodaz").Invulnerable());
    EXPECT_FALSE(Find("Band").ActiveSelf());
}

TEST_F(BossTest, TheBannerOpensOnlyForAnIntroAndNeedsNoBoss) {
    LoadArena("Yard");
    // A default event is no intro, so the banner stays shut, yet the gauge is told to start.
    EventMessageManager::Send(BossSystemEvent{});
    Wait(1);
    EXPECT_FALSE(Find("Band").ActiveSelf());
    EXPECT_THAT(witness.gauge, ElementsAre("start 30"));

    DestroyImmediate(Find("Boss"));
    Get<BossCutinUI>("Banner").textFormat = "- {0} -";
    BossSystemEvent::TriggerIntro(nullptr, "Nobody");
    Wait(1);
    EXPECT_TRUE(Find("Band").ActiveSelf());
    EXPECT_EQ(Get<Label>("Band/Name").text, "- Nobody -");
    // The banner needs just the name, but without a boss there is no life to report, so no second
    // start follows.
    EXPECT_EQ(witness.gauge.size(), 1u);
}

TEST_F(BossTest, FightsOnWithoutAHero) {
    LoadBattle("Yard");
    EXPECT_FALSE(Holds(PlayerIsIntroBlock));
    Do(JumpMoveLeftBlock);
    // The strength of a shake depends on the distance to the hero, so without one there is none.
    EXPECT_TRUE(witness.shakes.empty());
    Do(FireBulletToPlayer);
    EXPECT_THAT(Vector2(FindComponent<Projectile>()->Direction), IsNear(-1, 0));
}

TEST_F(BossTest, ListsItsCommandsAndRefusesUnknownOnes) {
    LoadArena("Yard");
    EXPECT_THAT(boss->GetCommandableActionIDs(), ElementsAre(0, 100, 200, 201, 202, 210, 211, 300, 301, 1000));
    // Names stand in the same order as the numbers: index 7 belongs to action 300.
    EXPECT_EQ(boss->GetCommandableActionNames()[7], "弱点/開く");
    EXPECT_EQ(boss->GetCommandableConditionNames()[6], "プレイヤーの位置/イントロ区画");
    EXPECT_THAT(boss->GetCommandableStateIDs(0), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(boss->GetCommandableStateNames(1), ElementsAre("Inactive", "Battle", "Damage"));
    EXPECT_THAT(boss->GetCommandableVariableDatabase().GetEnumValueOverrides(2), testing::UnorderedElementsAre(-1, 0, 1));
    EXPECT_FALSE(boss->GetCommandableVariableDatabase().IsEnumOverride(5));
    boss->SetCommandableVariableInteger(4, 12);
    // 4 and 5 give access to the same value, so what is written through one is read through the
    // other.
    EXPECT_EQ(boss->GetCommandableVariableInteger(5), 12);

    // Unknown actions, machines and states are ignored when ordered, and yes-or-no questions about
    // them answer false. Where a status, state, list or variable has to be returned, the call
    // throws instead.
    boss->ExecuteCommandAction(7);
    boss->ExecuteCommandableChangeState(2, 3);
    boss->ExecuteCommandableChangeState(0, 0);
    boss->ExecuteCommandableChangeState(1, 9);
    Steps(2);
    EXPECT_EQ(boss->GetCommandableCurrentStateID(0), 2) << "it is still spawning";
    EXPECT_EQ(boss->GetCommandableCurrentStateID(1), 0);
    EXPECT_FALSE(boss->ExecuteCommandCondition(7));
    EXPECT_FALSE(boss->IsCommandableCurrentState(2, 0));
    EXPECT_THROW(boss->GetExecutingCommandStatusAction(7), InvalidSwitchException);
    EXPECT_THROW(boss->GetCommandableCurrentStateID(2), InvalidSwitchException);
    EXPECT_THROW(boss->GetCommandableStateIDs(2), Error);
    EXPECT_THROW(boss->GetCommandableVariable<float>(0), Error);
}

}  // namespace
}  // namespace kelbot
