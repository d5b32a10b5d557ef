/*
 * Checks the hero's guns through button presses and fixed steps: aiming, charging, reloading,
 * sweeping while held, and switching weapons. The fixture counts shots through a gun's onShoot
 * event, or builds a separate player with a fan gun whose weapon each test completes; those tests
 * count the projectiles in the scene instead. At 50 steps a second, the step counts are chosen to
 * fall on one side or the other of a gun's interval and charge time.
 */
#include "character/controls/common_joy_stick.hpp"
#include "character/guns/projectile.hpp"
#include "character/guns/projectile_spawner.hpp"
#include "character/health/damage_on_touch.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "player/dust/character_dodaz_sweeping.hpp"
#include "player/guns/character_dodaz_gun.hpp"
#include "player/guns/character_dodaz_gun2.hpp"
#include "player/guns/charge_guns.hpp"
#include "player/guns/gun_parameter.hpp"
#include "player/hero_test.hpp"

namespace kelbot {
namespace {

class HeroGunTest : public HeroTest {
protected:
    // Adds to one shared counter, and only from now on, so it is hooked up before the first press.
    void CountShotsOf(GunBase& gun) {
        gun.onShoot.Add([this] { ++shots; });
    }

    /// A player with the fan gun, whose one weapon has these further fields.
    CharacterDodazGun& LoadFanGun(const std::string& weapon) {
        // The same shot under another name, so that a charged shot can be told by its object's
        // name.
        AddFile("Charged.template.yaml", "use: Character/Shot");
        LoadPlayground(R"(
  - use: Character/Player
    name: Gunner
    position: [4, 0]
    components:
      - CharacterDodazGun:
          projectilePushObjectPool: Push
          projectilePullObjectPool: Pull
          spawnOffset: [0, 3]
          gunParameter: {projectilePrefab: !asset Character/Shot, chargeShotProjectilePrefab: !asset Charged,
                         spreadAngleWidth: 0, interval: 0.2, )" +
                       weapon + R"(}
    children:
      - {name: Push, components: [ObjectPool: {poolSize: 1}]}
      - {name: Pull, components: [ObjectPool: {poolSize: 1}]}
)");
        return Get<CharacterDodazGun>("Gunner");
    }

    int shots = 0;
};

TEST_F(HeroGunTest, AimsAlongTheStickOrTheButtons) {
    LoadHero();
    CharacterDodazGun2& gun = *Hero().gun;
    EXPECT_FALSE(gun.HasFixedFireDirection());
    // Without a fixed direction there is none to return, so callers have to ask
    // HasFixedFireDirection first.
    EXPECT_ANY_THROW(gun.GetFixedFireDirection());

    Controls().LeftJoyStick->SetEnabled(false);
    AddButton(&InputManager::ShootButton).TriggerButtonDown();
    // The order matters. A weak push up gives the facing, right at first; otherwise the larger
    // part of the stick decides, so (0.4, 0.6) is up and (-0.6, 0.4) left. The last case repeats
    // the first, but the hero now faces left.
    const std::pair<Vector2, Vector3> cases[] = {{{0, 0.3f}, Vector3::Right},
                                                 {{0.4f, 0.6f}, Vector3::Up},
                                                 {{-0.6f, 0.4f}, Vector3::Left},
                                                 {{0, 0.3f}, Vector3::Left}};
    for (const auto& [stick, aim] : cases) {
        Controls().SetMovement(stick);
        Steps(2);
        EXPECT_EQ(gun.GetFixedFireDirection(), aim);
        EXPECT_THAT(gun.currentGun->GetTransform().Right().XY(), IsNear(aim.x, aim.y));
    }

    AddButton(&InputManager::ShootUpButton).TriggerButtonDown();
    AddButton(&InputManager::ShootDownButton).TriggerButtonDown();
    Steps();
    // With the buttons for up and down both held, down wins, and both go before the stick.
    EXPECT_EQ(gun.GetFixedFireDirection(), Vector3::Down);
}

TEST_F(HeroGunTest, ChargeShotGunFiresOnAPressAndAgainWhenCharged) {
    LoadHero(R"(
  - name: Heavy
    components: [ProjectileSpawner: {prefab: !asset Character/Shot}]
)");
    auto& gun = Get<ChargeShotGun>("Gun");
    gun.interval = 1;
    gun.minimumChargeTime = 2;
    gun.chargeShotSpawnerOverride = &Get<ProjectileSpawner>("Heavy");
    CountShotsOf(gun);
    QFInput::IMButton& shoot = AddButton(&InputManager::ShootButton);

    shoot.TriggerButtonDown();
    Steps(2);
    EXPECT_TRUE(Hero().TriggerGun());
    shoot.TriggerButtonUp();
    Steps(60);
    EXPECT_FALSE(Hero().TriggerGun());
    EXPECT_EQ(shots, 1) << "the release fell within the reload";

    shoot.TriggerButtonDown();
    Steps(100);
    // The 100 steps are 2 seconds: 1 of reload and then half of the charge time of 2. The next 60
    // pass the 3 seconds needed for a full charge.
    EXPECT_NEAR(Hero().reloadProgressMask->alphaCutoff, 0.5f, 0.05f);
    Steps(60);
    EXPECT_EQ(Hero().reloadProgressSprite->color, Color::Red);
    shoot.TriggerButtonUp();
    Steps(3);
    // Two presses and one charged release. Only the last went through the spawner of Heavy.
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(gun.chargeShotSpawnerOverride->spawnCommands.size(), 1u);

    gun.interval = 0;
    // An interval of 0 counts as reloaded, with no division by it.
    EXPECT_EQ(gun.GetReloadProgress(), 1);
}

TEST_F(HeroGunTest, SweeperGunShootsOnATapAndSweepsWhileHeld) {
    LoadHero();
    // The new gun borrows the spawner and spawn points of the one in hand, so they are copied
    // before ChangeGun replaces it. Sweeping starts out prohibited, which leaves it to the gun to
    // allow it.
    auto& gun = Find("Gun").AddComponent<SweeperGun>();
    gun.spawner = Hero().gun->currentGun->spawner;
    gun.spawnPointGroup = Hero().gun->currentGun->spawnPointGroup;
    gun.sweeping = Hero().sweeping;
    gun.ProhibitSweep();
    Hero().gun->ChangeGun(&gun);
    CountShotsOf(gun);
    QFInput::IMButton& shoot = AddButton(&InputManager::ShootButton);

    // Held for one second, this still counts as a tap and fires a shot.
    Press(shoot, 50);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(gun.IsReloading());
    Steps(55);

    shoot.TriggerButtonDown();
    // Not yet sweeping after 95 steps but sweeping after 110, so the hold takes effect between 1.9
    // and 2.2 seconds. Letting go then stops the sweep and fires nothing.
    Steps(95);
    EXPECT_FALSE(Hero().sweeping->AbilityPermitted);
    Steps(15);
    EXPECT_TRUE(Hero().sweeping->AbilityPermitted);
    shoot.TriggerButtonUp();
    Steps(2);
    EXPECT_FALSE(Hero().sweeping->AbilityPermitted);
    EXPECT_EQ(shots, 1);
}

TEST(GunParameter, RisesWithTheCharge) {
    GunParameter weapon;
    weapon.chargedDamageAmountCurve = Curve::Linear(0, 0, 1, 1);
    EXPECT_EQ(weapon.GetChargedDamageAmount(0.99f), 10);
    EXPECT_EQ(weapon.GetChargedDamageAmount(1.59f), 15);
    // With both charge times equal there is no range to rise over, and reaching it must give the
    // full damage.
    weapon.maximumChargeTime = weapon.minimumChargeTime;
    EXPECT_EQ(weapon.GetChargedDamageAmount(1), 20);
    weapon.ways = 1;
    // A single way has no neighbours to spread from, so it goes straight.
    EXPECT_EQ(weapon.GetWayAngleOffet(0), 0);
}

TEST_F(HeroGunTest, FanGunFiresAFanAtMostOnceAnInterval) {
    LoadFanGun("ways: 5, wayAngle: 20");
    QFInput::IMButton& shoot = AddButton(&InputManager::ShootButton);
    Press(AddButton(&InputManager::SwitchWeaponButton));  // There are no other weapons.
    Press(shoot);
    // Falls within the interval of 0.2 seconds; a second fan would make ten shots.
    Press(shoot);

    std::vector<int> angles;
    for (const Projectile* shot : FindComponents<Projectile>()) {
        angles.push_back(Math::RoundToInt(Vector2::SignedAngle(Vector2::Right, shot->Direction)));
        EXPECT_EQ(shot->Speed, 5);
    }
    // Five ways over 20 degrees have four gaps of 5, centred on the aim.
    EXPECT_THAT(angles, testing::UnorderedElementsAre(-10, -5, 0, 5, 10));
}

TEST_F(HeroGunTest, FanGunChargesAndSwitchesWeapons) {
    CharacterDodazGun& gun = LoadFanGun("ways: 1, longPressType: ChargeShot");
    QFInput::IMButton& shoot = AddButton(&InputManager::ShootButton);
    Press(shoot, 60);
    const std::vector<Projectile*> charged = FindComponents<Projectile>();
    // Just one projectile: for this weapon the press itself fires nothing, and the release sends
    // the charged shot.
    ASSERT_EQ(charged.size(), 1u);
    EXPECT_THAT(charged[0]->GetObject().Name(), testing::StartsWith("Charged"));
    EXPECT_EQ(charged[0]->Speed, 20);
    EXPECT_EQ(charged[0]->RequireComponent<DamageOnTouch>().DamageCaused, 20);

    // With no weapons to cycle through, the switch keeps the one in hand.
    QFInput::IMButton& switchWeapon = AddButton(&InputManager::SwitchWeaponButton);
    const Asset<GunParameter> charging = gun.gunParameter;
    Press(switchWeapon);
    EXPECT_EQ(gun.gunParameter, charging);

    // A copy that differs only in its long press, so the weapon in hand stays as it was.
    const auto automatic = MakeAsset<GunParameter>(*gun.gunParameter);
    automatic->longPressType = GunParameter::LongPress::AutoFireWhilePress;
    gun.allGunParamters = {automatic, gun.gunParameter};
    // The weapon in hand is last in the list, so the switch wraps round to the automatic one.
    Press(switchWeapon);
    Steps(10);
    Press(shoot, 30);
    // Holding for 0.6 seconds at an interval of 0.2 gives three shots, and the charged one is
    // still there.
    EXPECT_EQ(FindComponents<Projectile>().size(), 4u);
}

}  // namespace
}  // namespace kelbot
