/*
 * Checks how objects notice each other: trigger sensors, relays, zones, buffer-growing queries,
 * ray-placed markers and collider filters. Sensor tests place enemies A and B at known spots,
 * cover them with trigger areas of chosen width and read the seen names as one string, so order
 * counts as well as presence. Contacts change in physics steps, so an object that is moved needs a
 * step before a sensor can react.
 */
#include "character/character_test.hpp"
#include "character/filters/filters.hpp"
#include "character/physics/collider_2d_zone.hpp"
#include "character/physics/ignore_collision_2d.hpp"
#include "character/physics/physics_2d_util.hpp"
#include "character/physics/precognition.hpp"
#include "character/physics/rigidbody_2d_message_relay.hpp"
#include "character/physics/trigger_relays.hpp"
#include "character/sensors/physics_2d_trigger_sensor.hpp"
#include "engine/physics/physics_2d.hpp"

namespace kelbot {
namespace {

class SensorTest : public CharacterTest {
protected:
    /// Two enemies, A at (0, 5) and B at (2, 5), among the given objects.
    void LoadWithEnemies(const std::string& objects) {
        // The template has to exist before the yard that uses it is loaded. Without gravity the
        // enemies stay where they are put.
        AddFile("Mark.template.yaml", "{layer: Enemies, components: [Rigidbody2D: {gravityScale: 0}, BoxCollider2D]}");
        LoadYard("- {use: Mark, name: A, position: [0, 5]}\n- {use: Mark, name: B, position: [2, 5]}\n" + objects);
    }
    // The area is centred on A. A width of 6 spans x from -3 to 3 and covers both enemies, while a
    // width of 1 covers A alone.
    static std::string Area(const std::string& name, int width, const std::string& components) {
        return "- {name: " + name +
               ", layer: GenericSensor, position: [0, 5], components: [BoxCollider2D: {isTrigger: true, size: [" +
               ToText(width) + ", 1]}, " + components + "]}\n";
    }
    std::string Seen(std::string_view path) {
        Physics2DSensorBase& sensor = Get<Physics2DSensorBase>(path);
        std::string names;
        // Names are joined in the sensor's own order, which some tests compare.
        for (int i = 0; i < sensor.GetCollidingsCount(); ++i) names += sensor.GetColliding(i)->GetObject().Name();
        return names;
    }
};

TEST_F(SensorTest, APlainSensorFiltersAndForgets) {
    LoadWithEnemies(Area("Eye", 6, "Physics2DTriggerSensor: {collidableTarget: Dust, blacklist: [B]}"));
    // Nothing in the area is Dust, so the sensor starts out seeing nobody.
    EXPECT_EQ(Seen("Eye"), "");
    Get<Physics2DTriggerSensor>("Eye").SetCollidableTargetType(Physics2DSensorBase::CollidableTarget::Enemies);
    Steps();
    EXPECT_EQ(Seen("Eye"), "A");
    // One collider is seen, so 0 is the only valid index.
    EXPECT_THROW(Get<Physics2DSensorBase>("Eye").GetColliding(1), RangeError);
    Find("A").SetActive(false);
    // No step runs in between: a deactivated collider must vanish from the list at once.
    EXPECT_EQ(Seen("Eye"), "");
}

TEST_F(SensorTest, ABufferedSensorStartsOverWhenAColliderLeaves) {
    LoadWithEnemies(Area("Eye", 6, "Physics2DBufferedTriggerSensor: {collidableTarget: Enemies}"));
    Wait(0.5);
    // A's absence restarts its own timer while B's keeps running. At the first check B has been
    // inside for about 0.94 seconds and A for 0.4, at the second about 1.14 and 0.6, and at the
    // third 1.64 and 1.1.
    MoveTo("A", {0, 9});
    Steps(2);
    MoveTo("A", {0, 5});
    Wait(0.4);
    EXPECT_EQ(Seen("Eye"), "");
    Wait(0.2);
    EXPECT_EQ(Seen("Eye"), "B");
    Wait(0.5);
    // A comes first although it qualified after B.
    EXPECT_EQ(Seen("Eye"), "AB");
    EXPECT_THROW(Get<Physics2DSensorBase>("Eye").GetColliding(2), RangeError);
}

TEST_F(SensorTest, ACompositeKeepsEachColliderWhereItComesLast) {
    const std::string sensor = "Physics2DTriggerSensor: {collidableTarget: Enemies}";
    LoadWithEnemies(Area("Wide", 6, sensor) + Area("Narrow", 1, sensor) +
                    "- {name: Both, components: [Physisc2DCompositeTriggerSensor: {subSensors: [Wide, Narrow]}]}");
    // Leaving and returning puts B behind A in Wide's list.
    MoveTo("B", {2, 9});
    Steps();
    MoveTo("B", {2, 5});
    Steps();
    EXPECT_EQ(Seen("Wide"), "AB");
    // Joined, the lists read A, B from Wide and A from Narrow. Keeping each collider at its last
    // place drops the first A and leaves B, A.
    EXPECT_EQ(Seen("Both"), "BA");
}

TEST_F(SensorTest, RelaysPassContactsWhileEnabled) {
    struct Listener {
        void Enter(Collider2D&) { heard += "enter "; }
        void Stay(Collider2D&) { heard += "stay "; }
        std::string heard;
    } listener;
    LoadWithEnemies(Area("Eye", 1, "Rigidbody2DMessageRelay, Collision2DEventBypass"));
    Rigidbody2DMessageRelay& relay = Get<Rigidbody2DMessageRelay>("Eye");
    // The null pointer stands for no exit handler; leaving is heard through the bypass instead.
    Rigidbody2DMessageRelayUtil::BindOnTriggers(relay, &listener, &Listener::Enter, &Listener::Stay, nullptr);
    const ListenerId exit =
        Get<Collision2DEventBypass>("Eye").onTriggerExit2D.Add([&](Collider2D& own, Collider2D& other) {
            listener.heard += other.GetObject().Name() + " left " + own.GetObject().Name() + " ";
        });
    Steps();
    relay.SetEnabled(false);
    Steps();
    relay.SetEnabled(true);
    MoveTo("A", {0, 9});
    Steps();
    MoveTo("A", {0, 5});
    Steps();
    Rigidbody2DMessageRelayUtil::UnbindOnTriggers(relay, &listener, &Listener::Enter, &Listener::Stay, nullptr);
    Get<Collision2DEventBypass>("Eye").onTriggerExit2D.Remove(exit);
    Steps();
    // A is already inside, so the first step gives "stay". The step with the relay disabled adds
    // nothing, moving A out is heard through the bypass, and its return gives "enter". The step
    // after unbinding must add nothing either.
    EXPECT_EQ(listener.heard, "stay A left Eye enter ");
}

TEST_F(SensorTest, ZonesAreFoundWhileEnabled) {
    AddFile("Zone.template.yaml", R"(
layer: Volumes
components: [Collider2DZone: {_zoneTag: Boss00, zoneId: 1}]
children: [{components: [BoxCollider2D: {size: [4, 4], usedByComposite: true}]}])");
    LoadYard("- {use: Zone, name: First}\n- {use: Zone, name: Second, position: [8, 0]}\n- use: Character/Plain");
    Collider2DZone& first = Get<Collider2DZone>("First");
    Collider2DZone& second = Get<Collider2DZone>("Second");
    // Both zones share tag and id, and First answers for as long as it is enabled.
    EXPECT_EQ(Collider2DZone::GetZone(ZoneTag::Boss00, 1), &first);
    EXPECT_TRUE(first.OverlapPoint({1.5f, 1.5f}));
    EXPECT_TRUE(first.IsTouching(Body("Plain")));
    EXPECT_FALSE(second.IsTouching(Body("Plain")));

    first.SetEnabled(false);
    EXPECT_EQ(Collider2DZone::GetZone(ZoneTag::Boss00, 1), &second);
    second.SetZoneId(2);
    // Changing the id of a disabled zone must not make it findable again, whereas the enabled
    // Second moves from id 1 to id 2.
    first.SetZoneId(3);
    EXPECT_EQ(Collider2DZone::GetZone(ZoneTag::Boss00, 1), nullptr);
    EXPECT_EQ(Collider2DZone::GetZone(ZoneTag::Boss00, 2), &second);
    EXPECT_EQ(Collider2DZone::GetZone(ZoneTag::Boss00, 3), nullptr);
}

TEST_F(SensorTest, AnEmptyBufferGrowsUntilEveryHitFits) {
    LoadWithEnemies("- {use: Mark, position: [4, 5]}");
    std::vector<RaycastHit2D> hits;
    for (int round = 0; round < 2; ++round) {
        // The ray runs from x = -3 to 7 and meets the enemies at 0, 2 and 4.
        EXPECT_EQ(Physics2DUtil::RaycastNonAllocSafe(hits, {-3, 5}, Vector2::Right, 10, LayerMask::Everything), 3);
        // The buffer has four slots for three hits, so the returned count tells which entries are
        // valid, not the size. The second round must reuse the buffer as it is.
        EXPECT_EQ(hits.size(), 4);
    }
    std::vector<Ref<Collider2D>> colliders;
    // The box spans x from 0 to 2 and so misses the third enemy at 4.
    EXPECT_EQ(Physics2DUtil::OverlapBoxNonAllocSafe(colliders, {1, 5}, {2, 1}, 0, LayerMask::Everything), 2);
}

TEST_F(SensorTest, AMarkerIsPlacedFromWhatItsRaysHit) {
    LoadYard(R"(
- name: Caster
  position: [7, 2]
  children: [{name: Marker}]
  components:
    - Precognition:
        model: Marker
        detouch: true
        raycasters:
          - {layerMask: Platforms}
          - {layerMask: Platforms, localDirection: [1, 0]}
          - {layerMask: Platforms, localDirection: [0, -3]})");
    using enum Precognition::RaycastPointAggrigate;
    Precognition& caster = Get<Precognition>("Caster");
    // The first ray hits nothing, the second hits the wall at (12, 2) and the third the ground at
    // (7, 0). FirstSuccess therefore takes the second ray, and Average gives ((12 + 7) / 2, (2 +
    // 0) / 2).
    for (const auto& [kind, place] :
         {std::pair{FirstSuccess, Vector2(12, 2)}, {Nearst, {7, 0}}, {Farest, {12, 2}}, {Average, {9.5f, 1}}}) {
        caster.aggrigate = kind;
        Frames();
        EXPECT_THAT(Where("Marker"), IsNear(place.x, place.y, 0.03f)) << EnumName(kind);
    }
    // Still averaging, the locked x falls back to the caster's 7 while y keeps the average of 1.
    caster.lockAxis = {1, 0};
    Frames();
    EXPECT_THAT(Where("Marker"), IsNear(7, 1, 0.03f));
    Destroy(Find("Caster"));
    Frames(2);
    // The marker was detached from the caster and must still be removed along with it.
    EXPECT_EQ(FindObject("Marker"), nullptr);
}

TEST_F(SensorTest, FiltersTellAPlayersOwnColliderFromItsSensorsAndTheGround) {
    LoadYard("- {use: Character/Player, set: {Feet/Physics2DTriggerSensor.sensorTag: GroundFloorSensor}}");
    // Feet belongs to the player but is a sensor, so it must not count as the player. The null
    // entry has to be skipped.
    const std::vector<Ref<Collider2D>> others{&Get<Collider2D>("Feet"), nullptr, &Get<Collider2D>("Ground")};
    const std::vector<Ref<Collider2D>> own{&Get<Collider2D>("Player")};
    EXPECT_FALSE(FilterCollider2Ds::AnyPlayer(others));
    EXPECT_TRUE(FilterCollider2Ds::AnyPlatform(others));
    EXPECT_TRUE(FilterCollider2Ds::AnyPlayer(own));
    EXPECT_FALSE(FilterCollider2Ds::AnyPlatform(own));
    Find("Player").SetTag("Untagged");
    EXPECT_FALSE(FilterCollider2Ds::AnyPlayer(own));

    Find("Feet").SetActive(false);
    // The search has to reach inactive children too.
    EXPECT_EQ(Physics2DSensorUtil::FindByTag(&Find("Player"), Physics2DSensorBase::Tag::GroundFloorSensor),
              &Get<Physics2DSensorBase>("Feet"));
}

}  // namespace
}  // namespace kelbot
