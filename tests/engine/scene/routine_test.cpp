/*
 * Starts coroutines on a Probe and checks when they resume, what ends them and how they nest.
 * Subject gives a probe that has been through its first frame, with the notes emptied. The small
 * routines above the tests note their progress, so Trace shows their place among the hooks.
 */
#include "engine/physics/collider_2d.hpp"
#include "probe.hpp"

namespace engine::test {
namespace {

struct Routines : ProbeTest {
    Probe& Subject() {
        Load("- {name: a, components: [Probe]}");
        Frames(1, 0);
        Trace();
        return Get<Probe>("a");
    }
};

Routine NoteAfter(Probe& probe, RoutineWait wait, std::string note) {
    co_await wait;
    probe.Note(note);
}

Routine Count(Probe& probe) {
    while (true) {
        probe.Note("Tick");
        ++probe.number;
        co_await NextFrame();
    }
}

Routine Fail() {
    co_await NextFrame();
    throw Error("inner fault");
}

Routine Nest(Probe& probe, Routine inner) {
    co_await std::move(inner);
    probe.Note("Outer");
}

TEST_F(Routines, ResumeAtTheirPlaceInTheFrame) {
    Probe& probe = Subject();
    probe.Start(NoteAfter(probe, EndOfFrame(), "End"));
    probe.Start(NoteAfter(probe, NextFrame(), "Next"));
    On("a.Fixed", [](Probe& self) { self.Start(NoteAfter(self, NextFixedStep(), "Step")); });
    On("a.Frame", [](Probe& self) { self.Start(NoteAfter(self, Seconds(0), "Zero")); });
    Steps();
    // Each wait resumes just after the matching hook: Step after Fixed, Next after Frame, End
    // after After. Zero, started during Frame, has to wait for the next frame even with no time to
    // pass.
    EXPECT_EQ(Trace(), "a.Fixed a.Step a.Frame a.Next a.After a.End");
    Steps();
    EXPECT_EQ(Trace("Zero"), "a.Zero");
}

/// Wakes an object when something enters its trigger.
struct Doorbell : Component {
    static void Describe(Type<Doorbell>& type);
    void OnTriggerEnter(Collider2D&) override { wakes->SetActive(true); }
    Ref<SceneObject> wakes;
};
ENGINE_TYPE(Doorbell, Component) { type.FIELD(wakes); }

TEST_F(Routines, OneOfAComponentWokenByAContactWaitsForItsStart) {
    Load(R"(
- {name: bell, components: [BoxCollider2D: {isTrigger: true}, Doorbell: {wakes: late}]}
- {name: visitor, components: [BoxCollider2D, Rigidbody2D: {gravityScale: 0}]}
- {name: late, active: false, components: [Probe]})");
    // Its routine waits for the step whose contacts woke it.
    On("late.Enable", [](Probe& self) { self.Start(NoteAfter(self, NextFixedStep(), "Step")); });
    // Both colliders sit at the origin and the visitor has no gravity, so they touch in the first
    // step.
    Steps();
    EXPECT_EQ(Trace("Enable Start Step"), "late.Enable late.Start late.Step");
}

TEST_F(Routines, TimedWaitsStopAtScaleZeroAndFrameWaitsDoNot) {
    Probe& probe = Subject();
    probe.Start(NoteAfter(probe, Seconds(0.1f), "Scaled"));
    probe.Start(NoteAfter(probe, RealSeconds(0.1f), "Real"));
    probe.Start(Count(probe));
    Time::SetScale(0);
    Frames(10);
    // Count ticks once inside Start and once in each of the ten frames. Those frames also pass 0.1
    // s of real time, but none of scaled time, which needs six frames at scale 1.
    EXPECT_EQ(probe.number, 11);
    Time::SetScale(1);
    Frames(5);
    EXPECT_EQ(Trace("Scaled Real"), "a.Real");
    Frames();
    EXPECT_EQ(Trace("Scaled"), "a.Scaled");
}

TEST_F(Routines, SurviveDisablingAndEndWithDeactivationAtTheirNextWait) {
    Probe& probe = Subject();
    const RoutineHandle handle = probe.Start(Count(probe));
    probe.CallAfter(0.1f, [&] { probe.Note("Called"); });
    probe.SetEnabled(false);
    // The first tick came inside Start, before this was set, so the second one deactivates. Count
    // still adds to number, giving 2, and ends at its co_await. The call set by CallAfter comes
    // regardless.
    On("a.Tick", [](Probe& self) { self.GetObject().SetActive(false); });
    Wait(1);
    EXPECT_EQ(probe.number, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Trace("Called"), "a.Called");
    EXPECT_FALSE(probe.Start(Count(probe)).IsRunning());
    handle.Stop();
}

TEST_F(Routines, MayDestroyTheirOwnerOrLoadASceneWhileRunning) {
    Probe& probe = Subject();
    probe.Start(Nest(probe, Count(probe)));
    // The owner goes while Nest is waiting on Count, two routines deep. Only one Destroy is noted,
    // although the old scene is unloaded as well.
    On("a.Tick", [](Probe& self) {
        Scenes::Load("Empty");
        DestroyImmediate(self.GetObject());
    });
    Frames(3);
    EXPECT_EQ(Trace("Tick Destroy"), "a.Tick a.Tick a.Destroy");
}

TEST_F(Routines, NestWaitOnEachOtherAndPassErrorsOutwards) {
    Probe& probe = Subject();
    const RoutineHandle first = probe.Start(Nest(probe, NoteAfter(probe, Seconds(0.05f), "Inner")));
    // Both values are passed as arguments, not captured: the lambda is gone after this statement,
    // while parameters live on in the coroutine.
    probe.Start([](Probe& self, RoutineHandle other) -> Routine {
        co_await other;
        self.Note("Joined");
    }(probe, first));
    probe.Start(Nest(probe, Fail()));
    ExpectError("inner fault");
    Frames(3);
    // There is one Outer only, because the error from Fail passes through its Nest and ends that
    // before its note.
    EXPECT_EQ(Trace("Inner Outer Joined"), "a.Inner a.Outer a.Joined");
}

TEST_F(Routines, CanBeSteppedByHand) {
    Probe& probe = Subject();
    Routine routine = Nest(probe, NoteAfter(probe, Seconds(9), "Inner"));
    EXPECT_TRUE(routine.Step());
    // The wait of the inner routine shows through the outer one. Stepping by hand does not sit out
    // the 9 seconds, and a finished routine goes on returning false.
    EXPECT_EQ(routine.CurrentWait(), Seconds(9));
    EXPECT_FALSE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(Trace(), "a.Inner a.Outer");
}

TEST_F(Routines, ADelayedDestroyLetsTheObjectRunMeanwhile) {
    Destroy(Subject().GetObject(), 0.05f);
    Frames(5);
    // 0.05 s is three frames, and the third still gets its Frame before the object goes.
    EXPECT_EQ(Trace("Frame Destroy"), "a.Frame a.Frame a.Frame a.Destroy");
}

}  // namespace
}  // namespace engine::test
