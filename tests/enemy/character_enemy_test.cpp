/*
 * Tests what CharacterEnemy adds to a plain character: its entry in the shared AllEnemies list,
 * the passing on of its Health's events, its removal when debug flags forbid enemies, and the
 * damage flash. Each test describes its characters in a small scene, then hits, disables or
 * destroys them and looks at the effects.
 */
#include "enemy/base/character_enemy.hpp"

#include "character/actor/character_utility.hpp"
#include "character/character_test.hpp"
#include "core/switches/debug_flags.hpp"
#include "enemy/base/enemy_damage_flash.hpp"
#include "engine/graph/blackboard.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "stage/signals/signal_terminals.hpp"

namespace kelbot {

class FlashingEnemy : public CharacterEnemy, public EnemyDamageFlash {
public:
    static void Describe(Type<FlashingEnemy>& type);

    void Initialization() override {
        // Must come first, because _health is dereferenced in the next line and has to be set by
        // then.
        CharacterEnemy::Initialization();
        InitializeDamageFlash(*this, *_health);
    }
};

ENGINE_TYPE(FlashingEnemy, CharacterEnemy) { DescribeDamageFlash(type); }

namespace {

class CharacterEnemyTest : public CharacterTest {
protected:
    void Hit(std::string_view name, int damage) { Get<Health>(name).Damage(damage, nullptr, 0, 0, false); }
};

TEST_F(CharacterEnemyTest, IsListedOnceWhileEnabledAndCountedByItsTag) {
    LoadYard(R"(
  - {use: Character/Plain, name: A, components: [CharacterEnemyAbility, CharacterEnemy: {enemyTag: Guard}]}
  - {use: Character/Plain, name: B, components: [CharacterEnemy]}
  - name: Switch
    components: [SignalEventSender, TaggedEnemyCountSwitch: {sender: ., targetEnemyTag: Guard}])");
    auto& guard = Get<CharacterEnemy>("A");
    EXPECT_EQ(Get<CharacterEnemyAbility>("A").characterPhysics2D(), &Get<CharacterPhysics2D>("A"));
    EXPECT_TRUE(CharacterUtility::IsEnemy(Get<Character>("A")));
    EXPECT_EQ(Get<SignalEventSender>("Switch").GetLastSend(), Signal::Active);

    // B is still enabled but has no tag, so it does not keep the switch active.
    guard.SetEnabled(false);
    Steps();
    EXPECT_EQ(Get<SignalEventSender>("Switch").GetLastSend(), Signal::Inactive);

    guard.SetEnabled(true);
    Destroy(Find("B"));
    Steps();
    // The guard was listed, left and came back, and must appear once, while the destroyed B is
    // gone.
    EXPECT_THAT(CharacterEnemy::AllEnemies(), testing::ElementsAre(&guard));
}

TEST_F(CharacterEnemyTest, RelaysItsHealthsEventsWithOrWithoutAGraph) {
    LoadYard(R"(
  - use: Character/Plain
    name: Thinker
    components:
      - Blackboard: {variables: {OnHitEvent: bool, OnDeathEvent: bool, OnRespawnEvent: bool}}
      - BehaviourTreeOwner
      - CharacterEnemy
  - {use: Character/Plain, name: Mindless, components: [CharacterEnemy]})");
    auto& flags = Get<Blackboard>("Thinker");
    int deaths = 0;
    // Both enemies raise the same counter, so 2 stands for one death each. Mindless has neither a
    // blackboard nor a graph, and its events must get through without them.
    for (const auto& enemy : CharacterEnemy::AllEnemies()) enemy->onPostDeath.Add([&] { ++deaths; });

    Hit("Thinker", 1);
    // No step runs between the hit and this check, so the flag has to be set within Damage itself.
    EXPECT_TRUE(flags.GetValue<bool>("OnHitEvent"));
    EXPECT_FALSE(flags.GetValue<bool>("OnDeathEvent"));

    Hit("Thinker", 100);
    Hit("Mindless", 100);
    EXPECT_TRUE(flags.GetValue<bool>("OnDeathEvent"));
    EXPECT_EQ(deaths, 2);

    Get<Health>("Thinker").Revive();
    EXPECT_TRUE(flags.GetValue<bool>("OnRespawnEvent"));
}

TEST_F(CharacterEnemyTest, RemovesItselfWhenEnemiesAreSwitchedOff) {
    DebugFlags::Instance()->SetSpawnEnemy(Permission::Disallow);
    LoadYard("  - {use: Character/Plain, components: [CharacterEnemy]}");
    // The enemy is listed at first even though it is not allowed, and it goes only during the
    // wait.
    EXPECT_EQ(CharacterEnemy::AllEnemies().size(), 1u);
    Wait(0.2);
    EXPECT_TRUE(CharacterEnemy::AllEnemies().empty());
}

TEST_F(CharacterEnemyTest, FlashesOnlyWithAFlashMaterial) {
    LoadYard(R"(
  - use: Character/Plain
    name: Bright
    components:
      - FlashingEnemy: {m_charaMat_org: Materials/Flash, m_defaultMat: Materials/Sprite, damagedRedCurve: [[0, 1], [0.2, 0]]}
  - use: Character/Plain
    name: Dull
    components: [FlashingEnemy: {m_defaultMat: Materials/Sprite, damagedRedCurve: [[0, 1], [0.2, 0]]}]
    set: {Model/SpriteRenderer.material: Materials/Additive})");
    const auto& bright = Get<FlashingEnemy>("Bright");
    const Asset<Material> dullMaterial = Get<SpriteRenderer>("Dull/Model").SharedMaterial();

    // Only Bright has m_charaMat_org. A hit shows a copy of it, so the shared asset stays as it
    // is, and after the curve's 0.2 s the default material returns.
    Hit("Bright", 1);
    Hit("Dull", 1);
    EXPECT_EQ(Get<SpriteRenderer>("Bright/Model").SharedMaterial(), bright.m_charaMat_cpy);
    EXPECT_NE(bright.m_charaMat_cpy, bright.m_charaMat_org);

    Wait(0.3);
    EXPECT_EQ(Get<SpriteRenderer>("Bright/Model").SharedMaterial(), bright.m_defaultMat);
    // Dull has a default material too, but without a flash it must not be reset to that and keeps
    // the one it was loaded with.
    EXPECT_EQ(Get<SpriteRenderer>("Dull/Model").SharedMaterial(), dullMaterial);
}

}  // namespace
}  // namespace kelbot
