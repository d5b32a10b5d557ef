/*
 * Deals damage by direct calls and by touch, and checks what is subtracted, who hears of it and
 * which way the victim is pushed. Target() looks the character up anew at each call, so it stays
 * right after another yard is loaded. LoadTouch() sets up a trigger that already overlaps the
 * character but deals nothing until the set-up is over, which lets a test choose the conditions of
 * the first contact.
 */
#include "character/character_test.hpp"
#include "character/health/health_relays.hpp"
#include "character/health/kelbot_damage_on_touch.hpp"

namespace kelbot {
namespace {

class HealthTest : public CharacterTest {
protected:
    Health& Target() { return Get<Health>("Plain"); }

    /// A weightless character at (0, 5) that overlaps a hurting trigger to its left.
    void LoadTouch(const std::string& damage) {
        LoadYard(R"(
- {use: Character/Plain, position: [0, 5], set: {Rigidbody2D.gravityScale: 0}}
- name: Thorn
  layer: DamagableTriggers
  position: [-0.5, 6]
  components:
    - BoxCollider2D: {isTrigger: true}
    - Health
    - KelbotDamageOnTouch: {permit: false, TargetLayerMask: Player, DamageCaused: 1, )" +
                 damage + "}");
        // Permitted only now, because LoadYard() already runs physics steps, in which the overlap
        // would hurt before the test is ready.
        Thorn().permit = true;
    }
    KelbotDamageOnTouch& Thorn() { return Get<KelbotDamageOnTouch>("Thorn"); }
};

TEST_F(HealthTest, AFatalHitIsHeardOnceAndEndsAtZero) {
    LoadYard(
        "- {use: Character/Plain, set: {Health: {InitialHealth: 2, DestroyOnDeath: true, DelayBeforeDestruction: 1}}}");
    std::string heard;
    Target().OnHit.Add([&] { heard += Format("hit {0}, ", Target().CurrentHealth); });
    Target().OnHitDetail.Add([&](SceneObject* instigator) { heard += "by " + instigator->Name(); });
    Target().OnDeath.Add([&] { heard += Format(", dead {0}", Target().CurrentHealth); });
    Target().Damage(3, &Find("Ground"), 0, 0);
    Target().Damage(3, &Find("Ground"), 0, 0);
    // The hit takes 2 down to -1 and its listeners see that value, but by OnDeath it has been
    // raised to 0. The second hit finds the character dead and is silent.
    EXPECT_EQ(heard, "hit -1, by Ground, dead 0");
    Wait(0.9);
    EXPECT_TRUE(Find("Plain").ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(Find("Plain").ActiveSelf());
}

TEST_F(HealthTest, InvincibilityLastsItsTime) {
    LoadYard("- use: Character/Plain");
    // Hits come at 0, 0.55 and 1.1 seconds with 1 second of invincibility. The refused second hit
    // must not renew it, or it would last until 1.55 and the third would fail too.
    for (const int left : {9, 9, 8}) {
        Target().Damage(1, nullptr, 0, 1);
        EXPECT_EQ(Target().CurrentHealth, left);
        Wait(0.55);
    }
    Target().GetHealth(5, nullptr);
    // 8 + 5 would be 13, but healing stops at 10.
    EXPECT_EQ(Target().CurrentHealth, 10);
}

TEST_F(HealthTest, AnOverrideTakesTheScaledDamageAndALoopIsRefused) {
    LoadYard(
        "- {use: Character/Plain, children: [{name: Armour, components: [Health: {healthOverride: .., damageScale: "
        "0.5}]}]}");
    Health& armour = Get<Health>("Armour");
    armour.Damage(3, nullptr, 0, 0);
    EXPECT_EQ(armour.CurrentHealth, 10);
    // 3 * 0.5 is 1.5, which comes off as 2 whole points.
    EXPECT_EQ(Target().CurrentHealth, 8);

    // The first round links the two in a circle, the second links the character to itself.
    // Following either would never end.
    for (Health* next : {&armour, &Target()}) {
        Target().healthOverride = next;
        EXPECT_THROW(armour.Damage(1, nullptr, 0, 0), InvalidOperationError);
    }
}

TEST_F(HealthTest, TheOneHitLockEndsWithItsHolderOrWithReuse) {
    LoadYard("- use: Character/Plain\n- name: A\n- name: B");
    const auto hit = [&](const char* by) {
        Target().Damage(1, &Find(by), 0, 0, true);
        return Target().CurrentHealth;
    };
    EXPECT_EQ(hit("A"), 9);
    EXPECT_EQ(hit("B"), 9);
    Find("A").SetActive(false);
    Frames(2);
    EXPECT_EQ(hit("B"), 8);

    Find("Plain").SetActive(false);
    Find("Plain").SetActive(true);
    // Reactivation restores the health to 10 and frees the lock, so this hit leaves 9.
    EXPECT_EQ(hit("B"), 9);
}

TEST_F(HealthTest, ATouchPushesAwayFromItsOwner) {
    LoadTouch("InvincibilityDuration: 1, DamageCausedKnockbackType: SetForce, DamageCausedKnockbackForce: [2, 1]");
    Thorn().Owner = &SceneObject::Create("Owner");
    MoveTo("Owner", {3, 0});
    Steps(3);
    EXPECT_EQ(Target().CurrentHealth, 9);
    // The owner stands to the right, so the push goes left. Measured from the thorn, which lies on
    // the left, it would go right.
    EXPECT_THAT(Body("Plain").Velocity(), IsNear(-2, 1));
}

TEST_F(HealthTest, APauseDoesNotSpoilAPushBySpeed) {
    LoadTouch(
        "DamageCausedKnockbackType: SetForce, DamageCausedKnockbackForce: [2, 0], m_isOneHit: true, "
        "DamageCausedKnockbackDirection: BasedOnSpeed, InvincibilityDuration: 1");
    Body("Plain").SetVelocity({1, 0});
    // A paused frame takes no time, so a speed worked out over it would be a division by zero.
    Time::SetScale(0);
    Frames(2);
    Time::SetScale(1);
    Steps();
    EXPECT_THAT(Body("Plain").Velocity(), IsNear(-2, 0));
}

TEST_F(HealthTest, OnlyTheVetoStopsSelfDamage) {
    LoadTouch("allowTakenDamageFromDamagable: true, DamageTakenDamageable: 2");
    Thorn().m_checkFunc = [] { return false; };
    Steps();
    Thorn().m_checkFunc = nullptr;
    Thorn().IgnoreObject(&Find("Plain"));
    Steps();
    EXPECT_EQ(Get<Health>("Thorn").CurrentHealth, 10);

    Thorn().StopIgnoringObject(&Find("Plain"));
    Target().InvulnerableAlways = true;
    Steps();
    EXPECT_EQ(Get<Health>("Thorn").CurrentHealth, 8);
    EXPECT_EQ(Target().CurrentHealth, 10);
}

TEST_F(HealthTest, AnEnemyBodyHurtsOnlyWithTheCollidersItsFilterLetsThrough) {
    for (const auto& [filter, left] : {std::pair{"WhiteList", 9}, {"BlackList", 10}}) {
        LoadYard(std::string(R"(
- {use: Character/Plain, position: [0, 1.2]}
- name: Enemy
  layer: Enemies
  position: [0, 0.5]
  components:
    - BoxCollider2D
    - EnemyBodyDamageOnTouch: {TargetLayerMask: Player, DamageCaused: 1, InvincibilityDuration: 9,
                               filteredCollider2Ds: [.], colliderFilterType: )") +
                 filter + "}");
        // The long invincibility keeps half a second of contact down to a single hit, so 9 and 10
        // tell the filters apart.
        Wait(0.5);
        EXPECT_EQ(Target().CurrentHealth, left) << filter;
    }
}

TEST_F(HealthTest, RelaysRunWhatContentBound) {
    LoadYard(R"(
- {name: A}
- {name: B}
- use: Character/Plain
  components:
    - RelayHitEvent: {onHit: {target: A, call: SetActive, with: false}}
    - FireEventOnDeath: {onDeathEvents: [{delay: 0.5}, {delay: 0.5, scheduledEvent: {target: B, call: SetActive, with: false}}]})");
    Target().Damage(10, nullptr, 0, 0);
    EXPECT_FALSE(Find("A").ActiveSelf());
    Wait(0.9);
    // The delays add up: the first entry only waits 0.5 seconds, then the second waits 0.5 more,
    // so B is switched off at about 1 second.
    EXPECT_TRUE(Find("B").ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(Find("B").ActiveSelf());
}

}  // namespace
}  // namespace kelbot
