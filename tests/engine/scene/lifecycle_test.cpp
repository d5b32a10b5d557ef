/*
 * Loads scenes of Probe components, runs frames and compares the noted hook calls with an exact
 * expected order. On sets an action that runs once, inside the named hook, so a test can change
 * the scene in the middle of a pass. Trace returns the notes and empties them, so a bare Trace()
 * drops the calls made during setup.
 */
#include "probe.hpp"

namespace engine::test {
namespace {

using Hooks = ProbeTest;

constexpr auto parentAndChild = "- {name: a, components: [Probe], children: [{name: b, components: [Probe]}]}";
constexpr auto twoRoots = "- {name: a, components: [Probe]}\n- {name: b, components: [Probe]}";

TEST_F(Hooks, RunByExecutionOrderThenParentsFirst) {
    Load(R"(
- {name: a, components: [Probe], children: [{name: b, components: [Probe]}, {name: e, components: [EarlyProbe]}]}
- {name: off, active: false, components: [Probe]}
- {name: disabled, components: [Probe: {enabled: false}]})");
    // Validate reaches even inactive and disabled components, before the first Create. Create and
    // Enable then run as a pair per component; a disabled one gets Create alone, one on an
    // inactive object neither. The order value of -5 puts e ahead of its parent.
    EXPECT_EQ(Trace(),
              "e.Validate a.Validate b.Validate off.Validate disabled.Validate "
              "e.Create e.Enable a.Create a.Enable b.Create b.Enable disabled.Create");
    Steps();
    EXPECT_EQ(Trace(),
              "e.Start a.Start b.Start e.Fixed a.Fixed b.Fixed e.Frame a.Frame b.Frame e.After a.After b.After");

    Get<Probe>("disabled").SetEnabled(true);
    Find("off").SetActive(true);
    Find("e").SetActive(false);
    Frames();
    Find("e").SetActive(true);
    Frames();
    // Starts follow scene order, not the order of waking: off comes first, though disabled was
    // enabled before it. e returns to the front without a second Start.
    EXPECT_EQ(Trace("Start Frame"),
              "off.Start disabled.Start a.Frame b.Frame off.Frame disabled.Frame "
              "e.Frame a.Frame b.Frame off.Frame disabled.Frame");

    // Several that come back at once, between those that stayed (e goes with a).
    Find("a").SetActive(false);
    Find("off").SetActive(false);
    Frames();
    Find("off").SetActive(true);
    Find("a").SetActive(true);
    Frames();
    EXPECT_EQ(Trace("Frame"), "disabled.Frame e.Frame a.Frame b.Frame off.Frame disabled.Frame");
}

TEST_F(Hooks, OnesThatStopInAPassAreCalledNoMoreAndComeBackInTheirPlaces) {
    Load("- {name: a, components: [Probe]}\n- {name: b, components: [Probe]}\n"
         "- {name: c, components: [Probe]}\n- {name: d, components: [Probe]}");
    Steps();
    Trace();
    // a stops after its visit, ahead of c, which stops before its own.
    On("b.Frame", [&](Probe&) {
        Find("a").SetActive(false);
        Find("c").SetActive(false);
    });
    Frames(2);
    Find("c").SetActive(true);
    Find("a").SetActive(true);
    Frames();
    // The three frames give a b d, then b d, then a b c d; waking c before a does not swap them.
    EXPECT_EQ(Trace("Frame"), "a.Frame b.Frame d.Frame b.Frame d.Frame a.Frame b.Frame c.Frame d.Frame");

    // b is idle at its visit and runs again before the pass ends, so it stays in its place.
    On("a.Frame", [&](Probe&) { Find("b").SetActive(false); });
    On("c.Frame", [&](Probe&) { Find("b").SetActive(true); });
    Frames(2);
    EXPECT_EQ(Trace("Frame"), "a.Frame c.Frame d.Frame a.Frame b.Frame c.Frame d.Frame");
}

TEST_F(Hooks, DestroyWaitsForTheEndOfTheFrameButSilencesAtOnce) {
    Load(parentAndChild);
    Steps();
    Trace();
    const Ref<Probe> child = &Get<Probe>("b");
    On("a.Fixed", [&](Probe& probe) {
        Destroy(probe.GetObject());
        Destroy(probe.GetObject());
        EXPECT_TRUE(child);
        EXPECT_FALSE(FindComponent<Probe>());
    });
    On("b.Destroy", [](Probe& probe) { EXPECT_TRUE(Ref<SceneObject>(probe.GetObject().Parent())); });
    // 0.06 s has room for more than one step of 0.02 s, yet only one a.Fixed is noted and b misses
    // even that step. The second Destroy call adds no further hooks.
    Frames(1, 0.06);
    EXPECT_EQ(Trace(), "a.Fixed a.Disable b.Disable a.Destroy b.Destroy");
    EXPECT_FALSE(child);
    EXPECT_NE(child.InstanceId(), 0u);
    EXPECT_THROW(child->Note(""), EmptyReferenceError);
}

TEST_F(Hooks, DestroyedInItsCreationItIsNeverEnabledOrStarted) {
    On("a.Create", [](Probe& probe) { Destroy(probe.GetObject()); });
    Load(parentAndChild);
    Frames(2);
    // a was never enabled, so it gets no Disable; b was never created, so it gets no Destroy.
    EXPECT_EQ(Trace(), "a.Validate b.Validate a.Create a.Destroy");
}

TEST_F(Hooks, ChangesFromInsideAHookTakeEffectInThatPass) {
    // In the last case the copy wakes inside Instantiate, still named b, and is renamed
    // afterwards. It joins this frame's After pass, but its first Frame has to wait for the next
    // frame.
    const std::pair<std::function<void(Probe&)>, const char*> cases[] = {
        {[&](Probe&) { DestroyImmediate(Find("b")); }, "a.Frame b.Disable b.Destroy a.After"},
        {[&](Probe&) { Find("b").SetActive(false); }, "a.Frame b.Disable a.After"},
        {[](Probe& self) { DestroyImmediate(self); }, "a.Frame a.Disable a.Destroy b.Frame b.After"},
        {[](Probe& self) { Destroy(self); }, "a.Frame b.Frame b.After a.Disable a.Destroy"},
        {[&](Probe&) { Instantiate(Find("b")).SetName("c"); },
         "a.Frame b.Create b.Enable b.Frame c.Start a.After b.After c.After"},
    };
    for (const auto& [action, expected] : cases) {
        Load(twoRoots);
        Frames();
        Trace();
        On("a.Frame", action);
        Frames(1, 0);
        EXPECT_EQ(Trace(), expected);
    }
}

TEST_F(Hooks, DeactivatedWhileBeingEnabledTheRestWaits) {
    On("a.Enable", [](Probe& probe) { probe.GetObject().SetActive(false); });
    Load(parentAndChild);
    Frames();
    EXPECT_EQ(Trace("Create Enable Disable Start"), "a.Create a.Enable a.Disable");
    Find("a").SetActive(true);
    // The action is used up, so a now stays enabled. It is not created again, and b wakes within
    // SetActive itself, with no frame run in between.
    EXPECT_EQ(Trace(), "a.Enable b.Create b.Enable");
}

TEST_F(Hooks, AChildThatLeavesADoomedParentLives) {
    Load(parentAndChild);
    SceneObject& child = Find("b");
    Destroy(Find("a"));
    // This must come before the frame ends, when a is destroyed along with the children it still
    // has.
    child.SetParent(nullptr);
    Frames(2, 0);
    EXPECT_EQ(Trace("Start Frame Destroy"), "b.Start b.Frame a.Destroy b.Frame");
}

TEST_F(Hooks, AnErrorEndsOnlyThatCall) {
    Load(twoRoots);
    // other is unset, so the arrow throws before Note runs. b still gets its turn, and a is called
    // again in the next frame.
    On("a.Frame", [](Probe& probe) { probe.other->Note("never"); });
    ExpectError("empty reference to engine::test::Probe [/a:Probe]");
    Frames(2);
    EXPECT_EQ(Trace("Frame"), "a.Frame b.Frame a.Frame b.Frame");
}

TEST_F(Hooks, ACopyHasCurrentValuesAndItsOwnInnerReferences) {
    Load(R"(
- {name: a, components: [Probe: {other: b}], children: [{name: b, components: [Probe: {other: outside}]}]}
- {name: outside, components: [Probe]})");
    Probe& original = Get<Probe>("a");
    original.number = 7;
    // Set after the load, so it fires for the copy, whose position is already in place when Create
    // runs.
    On("a.Create", [](Probe& copy) { EXPECT_EQ(copy.GetTransform().Position(), Vector3(1, 2)); });
    Probe& copy = Instantiate(original, Vector3(1, 2), Quaternion::Identity, &original.GetObject());
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.GetObject().ChildCount(), 1);
    // A reference into the copied tree now points to the copy's own child; one to an object
    // outside the tree is kept.
    EXPECT_EQ(copy.other, copy.GetObject().Child(0).GetComponent<Probe>());
    EXPECT_EQ(copy.other->other, &Get<Probe>("outside"));
}

TEST_F(Hooks, ASceneChangeWaitsForTheNextFrameAndSparesPersistentObjects) {
    AddFile("Deep/Next.scene.yaml", "objects: [{name: n, components: [Probe]}]");
    Load(twoRoots);
    Scenes::MakePersistent(Find("b"));
    Frames(1, 0);
    Trace();
    On("a.Fixed", [](Probe&) { Scenes::Load("Next"); });
    On("a.Destroy", [](Probe&) { SceneObject::Create("late").AddComponent<Probe>(); });
    // The frame has time for more than one fixed step, but none follows the one that asked for the
    // load. The Frame pass still runs in the old scene.
    Frames(1, 0.06);
    EXPECT_EQ(Trace("Fixed Frame"), "a.Fixed b.Fixed a.Frame b.Frame");
    Frames(1, 0);
    // late is born into the scene being unloaded and goes with it before n wakes. The persistent b
    // runs on without a second Start.
    EXPECT_EQ(Trace("Create Destroy Start Frame"),
              "a.Destroy late.Create late.Destroy n.Create n.Start b.Frame n.Frame");
    EXPECT_EQ(Scenes::Active().name, "Next");

    runtime.reset();
    // Both probes hear Quit before the first Disable, and the persistent b is taken down last.
    EXPECT_EQ(Trace(), "b.Quit n.Quit n.Disable n.Destroy b.Disable b.Destroy");
}

TEST_F(Hooks, ABackgroundLoadIsHeldUntilAllowedAndABrokenOneChangesNothing) {
    Load(twoRoots);
    const auto load = Scenes::LoadInBackground("Empty");
    load->allowActivation = false;
    Frames(5);
    EXPECT_GE(load->progress, 0.9f);
    EXPECT_EQ(Scenes::Active().name, "Test");

    AddFile("Broken.scene.yaml", "objects: [{components: [Probe: {other: Nowhere}]}]");
    ExpectError("Broken.scene.yaml:1: unknown object 'Nowhere'");
    Scenes::Load("Broken");
    Frames();
    // The faulty scene is rejected before anything of the current one is destroyed.
    EXPECT_EQ(Trace("Destroy"), "");

    const auto next = Scenes::LoadInBackground("Empty");
    Frames();
    EXPECT_FALSE(next->done);
    Frames();
    EXPECT_TRUE(next->done);
    EXPECT_EQ(Scenes::Active().name, "Empty");
}

TEST_F(Hooks, ClocksFollowTheScaleAndDropStalls) {
    Load(twoRoots);
    On("a.Fixed", [](Probe&) {
        EXPECT_EQ(Time::Delta(), 0.02f);
        EXPECT_EQ(Time::Now(), Time::Fixed());
    });
    Frames(60);
    // 60 default frames make one second, and 1 / 0.02 = 50 steps. The 30 s frame then adds only
    // five steps, worth 0.1 s, and the rest of its time is dropped.
    EXPECT_EQ(Time::FixedStepCount(), 50);
    Frames(1, 30);
    EXPECT_EQ(Time::FixedStepCount(), 55);

    Time::SetScale(0);
    Trace();
    Steps();
    EXPECT_EQ(Trace("Fixed Frame"), "a.Frame b.Frame");
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::UnscaledDelta(), 0.02f);

    Time::SetScale(1);
    Runtime::SetPaused(true);
    Steps();
    // Scale zero stops only the fixed steps, whereas a pause stops the Frame calls too.
    EXPECT_EQ(Trace(), "");
}

struct IMarker {
    virtual ~IMarker() = default;
    int mark = 5;
};
// IMarker comes first and is no Component, so the two bases lie at different addresses. Reading
// mark as 5 shows that a lookup converts the pointer properly.
struct Marked : IMarker, Probe {};

TEST_F(Hooks, LookupsFindInterfacesAndRespectActivity) {
    Load(parentAndChild);
    Marked& marked = Find("b").AddComponent<Marked>();
    const Ref<IMarker> marker = Find("a").GetComponentInChildren<IMarker>();
    EXPECT_EQ(marker->mark, 5);
    EXPECT_EQ(Find("b").GetComponents<Probe>().back(), &marked);
    EXPECT_FALSE(Find("a").GetComponent<IMarker>());

    Find("b").SetActive(false);
    EXPECT_FALSE(FindComponent<IMarker>());
    EXPECT_EQ(Find("a").GetComponentInChildren<IMarker>(Inactive::Include), marker);
    DestroyImmediate(marked);
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace engine::test
