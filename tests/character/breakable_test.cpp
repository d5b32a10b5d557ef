/*
 * Shoots, damages and breaks apart characters whose parts fly off as loose bodies, then follows
 * those parts until they vanish. The fixture writes a Fragment template that is inert until broken
 * off, and a Toy that carries two of them under a controller, which a death event tells to break
 * them. One test goes the whole way from gun to dust, one calls the controller directly, and the
 * last uses a part that leaves at a health threshold.
 */
#include "character/breakable/character_breakable_part.hpp"
#include "character/breakable/character_breakable_part_by_health.hpp"
#include "character/breakable/character_breakable_parts_controller.hpp"
#include "character/character_test.hpp"
#include "character/guns/basic_gun.hpp"
#include "character/guns/projectile.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/dust.hpp"

namespace kelbot {
namespace {

class BreakableTest : public CharacterTest {
protected:
    void SetUp() override {
        AddFile("Puff.template.yaml", "components: [PoolableObject]");
        AddFile("Fragment.template.yaml", R"(
layer: Decor
position: [0, 1]
components:
  - BoxCollider2D: {enabled: false, size: [0.5, 0.5]}
  - CharacterBreakablePart: {enabled: false, enableCollidersOnBreak: [.], prefabVFXOnDustnize: !asset Puff, dustSpawner2: ./Drop}
children: [{use: Dust/Drop}])");
        AddFile("Toy.template.yaml", R"(
use: Character/Plain
components:
  - IgnoreCollision2D: {colliders: [Lid, Wheel], autoApplyOnStart: false}
  - CharacterBreakablePartsController: {breakableParts: [Lid, Wheel], ignoreCollition2D: .}
  - FireEventOnDeath: {onDeathEvents: [{scheduledEvent: {call: BreakParts}}]}
children:
  - {use: Fragment, name: Lid}
  - use: Fragment
    name: Wheel
    set:
      CharacterBreakablePart:
        rigidbody2dGravityScaleOnBreakColliders: 0
        rigidbody2dVelocityOnBreakColliders: [0, 9]
        rigidbody2dVelocityLimit: [1, 1])");
    }
};

TEST_F(BreakableTest, APooledShotHurtsKillsAndBreaksACharacterApart) {
    LoadYard(
        "- {components: [KelbotInputManager]}\n- {use: Character/Gun, position: [0, 1]}\n- {use: Toy, position: [4, "
        "0]}");
    // The toy has 10 health and a shot takes 5, so the second one kills.
    for (const int left : {5, 0}) {
        Get<BasicGun>("Gun").doShoot = true;
        ASSERT_TRUE(Until([&] { return Get<Health>("Toy").CurrentHealth == left; }));
        EXPECT_EQ(FindComponent<Projectile>(), nullptr);
    }
    // With inactive objects counted too there is one projectile after two shots, so the second
    // shot reused the first.
    EXPECT_EQ(FindComponents<Projectile>(Inactive::Include).size(), 1);
    EXPECT_EQ(Find("Lid").Parent(), nullptr);

    // The lid comes to rest; the wheel never does.
    Wait(0.9);
    EXPECT_NE(FindObject("Lid"), nullptr);
    // The launch speed of 9 is cut to the limit of 1, and without gravity the wheel keeps drifting
    // upwards. It lasts until a timeout between 4.8 and 5.2 seconds, while the resting lid is gone
    // by 1.2.
    EXPECT_THAT(Body("Wheel").Velocity(), IsNear(0, 1));
    Wait(0.3);
    EXPECT_EQ(FindObject("Lid"), nullptr);
    Wait(3.6);
    EXPECT_NE(FindObject("Wheel"), nullptr);
    Wait(0.4);
    EXPECT_EQ(FindObject("Wheel"), nullptr);
    EXPECT_EQ(FindComponents<Dust>().size(), 10);
    EXPECT_EQ(FindComponents<PoolableObject>().size(), 10 + 2);
}

TEST_F(BreakableTest, FragmentsCollideAgainOncePartedAndBreakOnlyOnce) {
    LoadYard("- {use: Toy, set: {Wheel/CharacterBreakablePart.enabled: true}}");
    Wait(1.5);
    auto& controller = Get<CharacterBreakablePartsController>("Toy");
    int completed = 0;
    controller.BreakParts([&] { ++completed; });
    Steps(6);
    // Both fragments start at the same local position, so their colliders would shove each other
    // apart if the pair were not ignored at first.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(Get<Collider2D>("Lid"), Get<Collider2D>("Wheel")));
    EXPECT_EQ(completed, 0);
    Steps(10);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(Get<Collider2D>("Lid"), Get<Collider2D>("Wheel")));
    EXPECT_EQ(completed, 1);

    Wait(1);
    controller.BreakParts([&] { ++completed; });
    Wait(0.5);
    EXPECT_EQ(completed, 2);
    // The wheel has had its body since the first break and must not get another, yet the callback
    // still runs.
    EXPECT_EQ(Find("Wheel").GetComponents<Rigidbody2D>().size(), 1);
}

TEST_F(BreakableTest, APartComesOffAtItsThresholdAsOneRestyledCopy) {
    LoadYard(R"(
- use: Character/Plain
  children:
    - name: Horn
      position: [0, 2]
      components:
        - SpriteRenderer: {color: "#ff0000"}
        - CharacterBreakablePartByHealth:
            {health: .., targetHealthValue: 6, partProjectionAngleRange: {min: 90, max: 90}, dustnizeOnTimeout: 2})");
    const auto& source = Get<CharacterBreakablePartByHealth>("Horn");
    Get<Health>("Plain").Damage(3, nullptr, 0, 0);
    Steps(3);
    // 10 - 3 leaves 7, above the target of 6. The next point brings it to exactly 6, which is
    // enough to trigger.
    EXPECT_FALSE(source.IsTriggered());
    Get<Health>("Plain").Damage(1, nullptr, 0, 0);
    Steps(5);
    EXPECT_TRUE(source.IsTriggered());

    const auto copies = FindComponents<CharacterBreakablePartByHealth>();
    // The source is no longer active, so this search leaves it out and finds the flying copy
    // alone.
    ASSERT_EQ(copies.size(), 1);
    ASSERT_NE(copies[0], &source);
    EXPECT_LE(copies[0]->rigidbody2d->Velocity().x, -5);
    EXPECT_EQ(copies[0]->GetComponent<SpriteRenderer>()->color, Color::White);
    EXPECT_EQ(copies[0]->GetComponent<SpriteRenderer>()->SortingLayerName(), "Foreground");
    Wait(2.1);
    EXPECT_EQ(FindComponent<CharacterBreakablePartByHealth>(), nullptr);
}

}  // namespace
}  // namespace kelbot
