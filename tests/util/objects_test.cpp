/*
 * Builds a small scene with an inactive branch and checks component lookups, sibling lists, saved
 * defaults, asset checks and the quitting flag against it; further tests cover path joining,
 * component timing and geometry, and the layer tables. ObjectsTest loads its scene before each
 * test body, and the tests then reach objects by name. Lookups write into a list or reference that
 * the caller reuses, so the order of calls within a test matters: an expected value may depend on
 * what an earlier call left behind.
 */
#include "engine/assets/project_settings.hpp"
#include "support/game_test.hpp"
#include "util/components/gauges.hpp"
#include "util/components/lifetime.hpp"
#include "util/components/rect_zone.hpp"
#include "util/components/rotation_helpers.hpp"
#include "util/layers/layer_masks.hpp"
#include "util/objects/application_util.hpp"
#include "util/objects/component_util.hpp"
#include "util/objects/engine_object_util.hpp"
#include "util/objects/hierarchy_path_util.hpp"
#include "util/objects/scene_checker.hpp"
#include "util/objects/scene_object_defaults.hpp"
#include "util/objects/transform_util.hpp"

namespace kelbot {
namespace {

using namespace ComponentUtil;
using testing::ElementsAre;

class TestScreen : public Component, public ISceneObjectDefaultable {};
ENGINE_SUBTYPE(TestScreen);

class ObjectsTest : public GameTest {
protected:
    // Depth-first order is A, B, C, D. C is not switched off itself but sits under the inactive B,
    // so it counts as inactive in the hierarchy.
    ObjectsTest() {
        Load(R"(
- name: A
  components: [TestScreen, SceneObjectDefaults]
  children:
    - name: B
      active: false
      children: [{name: C, components: [TestScreen, Lifetime]}]
    - {name: D, components: [TestScreen]}
- name: E
)");
    }

    // Joins the names without a separator, so order, omissions and duplicates all show in one
    // string.
    template <class List>
    static std::string Names(const List& list) {
        std::string names;
        for (const auto& item : list) names += item->GetObject().Name();
        return names;
    }
};

TEST_F(ObjectsTest, ListLookupsHonourActivityDepthAndWhatTheListHeld) {
    std::vector<Ref<TestScreen>> found;
    GetComponentsInChildrenNoAlloc(Find("A"), found);
    EXPECT_EQ(Names(found), "AD");
    // The flags admit inactive objects and keep the list's content, so A, C and D land behind the
    // A and D of the first call.
    GetComponentsInChildrenNoAlloc(Find("A"), found, true, true);
    EXPECT_EQ(Names(found), "ADACD");
    // The search starts at C, which is inactive through B, so even its own TestScreen is skipped
    // and the five earlier entries are cleared.
    GetComponentsInChildrenNoAlloc(Find("C"), found);
    EXPECT_EQ(Names(found), "");

    GetComponentsNoAlloc(Get<Lifetime>("C"), found);
    GetComponentsInChildrenDelthLimited(Find("A"), found, 1, 1);
    EXPECT_EQ(Names(found), "CD");
    // A has children and fails this predicate. The result replaces the C and D already held;
    // appending would give CDCD.
    const auto isLeaf = [](const TestScreen& screen) { return screen.GetObject().ChildCount() == 0; };
    GetComponentsInChildrenConditionalNoAlloc(Find("A"), found, isLeaf, true);
    EXPECT_EQ(Names(found), "CD");
}

TEST_F(ObjectsTest, SingleLookupsGoDepthFirstThroughInactiveObjects) {
    // C lies deeper than D but comes first in depth-first order. The depth of 1 passes over A's
    // own TestScreen.
    EXPECT_EQ(GetComponentInChildrenDelthLimited<TestScreen>(Find("A"), 1), &Get<TestScreen>("C"));
    EXPECT_EQ(GetComponentInChildrenNoAlloc(Find("A"), TypeOf<Lifetime>()), &Get<Lifetime>("C"));

    Ref<Lifetime> cached;
    // The return value tells whether a lookup was made, not whether it found anything: A has no
    // Lifetime, yet this is true and the reference stays none. Once C's component fills it, the
    // next call returns false.
    EXPECT_TRUE(SafeGetComponent(Find("A"), cached));
    EXPECT_TRUE(EngineObjectUtil::IsNone(cached));
    EXPECT_TRUE(SafeGetComponentInChildren(Find("A"), cached));
    EXPECT_FALSE(SafeGetOrAddComponent(Find("E"), cached));

    // Destroying through a copy leaves cached referring to a dead component, which is missing
    // rather than none. That state counts as unfilled, so the lookup on E runs again.
    Ref<Lifetime> other = cached;
    SafeDestroyImmediate(other);
    EXPECT_TRUE(EngineObjectUtil::IsMissing(cached));
    EXPECT_THROW(SafeGetOrAddComponent<TestScreen>(Find("E"), cached), CastError);
    EXPECT_TRUE(SafeGetOrAddComponent(Find("E"), cached));
    EXPECT_EQ(cached, GetOrAddComponent<Lifetime>(Find("E")));
}

TEST_F(ObjectsTest, SiblingsOfAChildAndOfARoot) {
    std::vector<Ref<Transform>> siblings;
    // By default the list includes the object itself and drops inactive ones; the flags in the
    // next call reverse both. A root has no parent, so its siblings are the scene's roots.
    TransformUtil::GetSiblings(&Find("D").GetTransform(), siblings);
    EXPECT_EQ(Names(siblings), "D");
    TransformUtil::GetSiblings(&Find("D").GetTransform(), siblings, false, true);
    EXPECT_EQ(Names(siblings), "B");
    TransformUtil::GetSiblings(&Find("E").GetTransform(), siblings);
    EXPECT_EQ(Names(siblings), "AE");
}

TEST_F(ObjectsTest, DefaultsPutMarkedObjectsBack) {
    auto& defaults = Get<SceneObjectDefaults>("A");
    defaults.SaveSettings();
    Find("D").SetActive(false);
    HideFlagsUtil::SetNotEditable(Find("D"), true);
    // C carries the marker interface too and is gone when the settings are loaded, so the restore
    // has to get past a destroyed object and still reach D.
    DestroyImmediate(Find("C"));
    defaults.LoadSettings();
    EXPECT_TRUE(Find("D").ActiveSelf());
    EXPECT_FALSE(HideFlagsUtil::HasNotEditable(Find("D")));
}

TEST_F(ObjectsTest, OnlyATemplateIsAnAsset) {
    AddFile("Thing.template.yaml", "components: [SceneChecker]");
    EXPECT_TRUE(SceneChecker::IsAsset(*Resources::LoadTemplate("Thing")));
    EXPECT_FALSE(SceneChecker::IsAsset(Find("A")) || SceneChecker::IsPrefabScene(Find("A")));
}

TEST_F(ObjectsTest, QuittingIsKnownBeforeAnythingIsTornDown) {
    struct Witness : Component {
        // This runs during the teardown in Restart, so the logged word shows whether the flag was
        // already set by then.
        void OnDisable() override { Log::Message(ApplicationUtil::IsQuitting() ? "quitting" : "playing"); }
    };
    Find("E").AddComponent<Witness>();
    Restart();
    EXPECT_EQ(Logged("quitting"), 1);
    EXPECT_FALSE(ApplicationUtil::IsQuitting());
}

TEST(HierarchyPaths, Combine) {
    // An empty result means the pair was rejected: stepping up from a root object, a dot in a base
    // name, a trailing slash on the base, or a relative part with a leading slash. For C/../D, C
    // is added, the two dots remove it, and D takes its place.
    const std::array<const char*, 3> cases[] = {
        {"/A/B", "../C", "/A/C"}, {"/A/B", "C/../D", "/A/B/D"}, {"/A/B", "..", "/A"}, {"/A", "", "/A"},
        {"/A", "../C", ""},       {"/A.1", "B", ""},            {"/A/", "B", ""},     {"/A", "/B", ""}};
    for (const auto& [base, relative, result] : cases) EXPECT_EQ(HierarchyPathUtil::Combine(base, relative), result);
}

using ComponentsTest = GameTest;

TEST_F(ComponentsTest, ALifetimeTimesOutEveryFrameUntilItIsRestarted) {
    auto& lifetime = SceneObject::Create().AddComponent<Lifetime>();
    int timeouts = 0;
    lifetime.onTimeout.Add([&] { ++timeouts; });
    Frames(16, 0.0625);
    lifetime.timeLength = 1;
    lifetime.Initialize();
    // Half a second is consumed and 8 frames of 0.0625 take the other half, leaving exactly 0,
    // which is not yet a timeout. The step is a binary fraction, so no rounding blurs this limit.
    lifetime.ConsumeTimeRemain(0.5f);
    Frames(8, 0.0625);
    EXPECT_EQ(timeouts, 0);
    Frames(2);
    EXPECT_EQ(timeouts, 2);
    lifetime.Initialize();
    Frames(2);
    EXPECT_EQ(timeouts, 2);
}

TEST_F(ComponentsTest, OneObjectTurnsToItsTargetWhileItsChildStaysLevel) {
    Load(R"(
- {name: Target, position: [-5, 0]}
- name: Turret
  components: [LookAt2D: {lookAt: /Target, rotator: ., forward: [0, 1], rotateSpeed: 60}]
  children: [{name: Sign, components: [RotationConstraintWorld]}]
)");
    Wait(0.5);
    // Turning from up to the target on the left takes 90 degrees. At 60 per second, half a second
    // gives 30; after 2.5 seconds the turn has stopped at 90 instead of running on to 150.
    EXPECT_NEAR(Find("Turret").GetTransform().EulerAngles().z, 30, 0.1);
    Wait(2);
    EXPECT_NEAR(Find("Turret").GetTransform().EulerAngles().z, 90, 0.1);
    EXPECT_EQ(Find("Sign").GetTransform().Rotation(), Quaternion::Identity);
}

TEST_F(ComponentsTest, AZoneStaysWhereItWasAuthored) {
    Load(R"(
- {name: Placed, position: [10, 4], components: [RectZone: {editMode: true}]}
- {name: Unplaced, position: [10, 4], components: [RectZone]}
)");
    Find("Placed").GetTransform().SetPosition({50, 50});
    // The numbers fit a 2 by 2 zone with its lower left corner at (9, 3), around the authored (10,
    // 4): x is (13 - 9) / 2 = 2 and y is 0. Anchors beyond 1 are not clamped.
    EXPECT_EQ(Get<RectZone>("Placed").ConvertWorldPositionToAnchorPosition({13, 3}), Vector2(2, 0));
    EXPECT_EQ(Get<RectZone>("Placed").ConvertAnchorPositionToWorldPosition({2, 0}), Vector2(13, 3));
    EXPECT_EQ(Get<RectZone>("Unplaced").ConvertAnchorPositionToWorldPosition({0.5f, 0.5f}), Vector2::Zero);
}

TEST_F(ComponentsTest, AGaugeIsSetByShareOrByWhatIsMissing) {
    Load("- {name: Gauge, components: [IntGauge: {_max: 10}]}");
    auto& gauge = Get<IntGauge>("Gauge");
    gauge.SetFactor(0.25f);
    EXPECT_EQ(gauge.Current(), 2.5f);
    // The delta is counted down from the maximum, 10 - 1 = 9, and not from the current 2.5.
    gauge.SetDelta(1);
    EXPECT_EQ(gauge.Current(), 9);
}

using LayersTest = GameTest;

TEST_F(LayersTest, TheTablesAgreeWithTheProjectSettings) {
#define LAYER(name) {LayerValues::name, LayerNames::name}
    const std::map<int, std::string> layers = {
        LAYER(Default), LAYER(TransparentFX), LAYER(IgnoreRaycast), LAYER(Water), LAYER(UI), LAYER(Platforms),
        LAYER(Player), LAYER(Volumes), LAYER(DavozBall), LAYER(Projectiles), LAYER(Enemies), LAYER(LevelBounds),
        LAYER(Wind), LAYER(PlayerProjectiles), LAYER(MovingObjects), LAYER(PushMovingObjectsOnly),
        LAYER(DamagableTriggers), LAYER(DavozWalk), LAYER(NoCollision), LAYER(Character), LAYER(Friendlies),
        LAYER(Decor), LAYER(DavozBallSensor), LAYER(MovingObjectSensor), LAYER(GenericSensor), LAYER(PlatformSensor),
        LAYER(RespawnPoints)};
#undef LAYER
    // Map equality works both ways: a layer absent from either side, or a differing name, fails.
    // Tags need only be a subset of the project's.
    EXPECT_EQ(layers, ProjectSettings::Get().layers);
    EXPECT_THAT(ProjectSettings::Get().tags, testing::IsSupersetOf({Tags::Dust, Tags::Player, Tags::PlayerProjectile}));
    EXPECT_THAT(LayerMaskUtil::LayerMaskToLayers(LayerMasks::PlayerAll()), ElementsAre(9, 11, 20));
    EXPECT_THAT(LayerMaskUtil::LayerMaskToLayers(LayerMasks::EnemiesWalkable()), ElementsAre(8, 9, 13, 17));
}

}  // namespace
}  // namespace kelbot
