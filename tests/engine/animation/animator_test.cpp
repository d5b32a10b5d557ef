/*
 * Builds small controllers from YAML text and checks what their states do to a puppet: tracks,
 * transitions, events, layers, resets and load errors. Build writes the text to a file of its own,
 * loads a scene of Root, Body and Arm that uses it, and fetches the refs that the tests work with.
 * Tests that need exact numbers mostly move time on with Animator::Update; Frames and Wait run the
 * whole game instead.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/easing.hpp"
#include "support/game_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Something to animate and to call.
class Puppet : public Component {
public:
    static void Describe(Type<Puppet>& type);

    void Note(const std::string& text) {
        notes.push_back(text);
        // Comes last, since a reaction may destroy this puppet.
        if (onNote) onNote();
    }

    // The rest value, which must come back when a reset animator lets go of it.
    float alpha = 0.3f;
    Color color = Color::White;
    std::string mood = "calm";
    std::vector<std::string> notes;
    std::function<void()> onNote;
};

// Tracks and events find these by name, so the controllers below depend on this list.
ENGINE_TYPE(Puppet, Component) { type.FIELD(alpha).FIELD(color).FIELD(mood).OPERATION(Note); }

/// Hears its object's transform being written.
class Watcher : public Component {
public:
    static void Describe(Type<Watcher>& type);

    std::function<void()> onChanged;

private:
    void OnTransformChanged(const TransformChange&) override {
        if (onChanged) onChanged();
    }
};

ENGINE_TYPE(Watcher, Component) {}

class AnimatorTest : public GameTest {
public:
    void Build(const std::string& controller) {
        // A new name for each call, so that a second Build in one test gets its own text.
        const std::string name = "A" + ToText(++builds);
        AddFile(name + ".animator.yaml", controller);
        Load(R"(
- name: Root
  components: [Puppet, {Animator: {controller: )" +
             name + R"(}}]
  children:
    - name: Body
      position: [1, 2]
      children: [{name: Arm, components: [Puppet]}]
)");
        animator = &Get<Animator>("Root");
        puppet = &Get<Puppet>("Root");
        body = &Find("Body").GetTransform();
    }
    std::string State(int layer = 0) { return std::string(animator->CurrentClipName(layer)); }

    // Refs, because some tests destroy Root and then build again.
    Ref<Animator> animator;
    Ref<Puppet> puppet;
    Ref<Transform> body;
    int builds = 0;
};

TEST(Easing, EveryOneRunsFromZeroToOne) {
    for (const std::string& name : EasingNames()) {
        EXPECT_NEAR(FindEasing(name)(0), 0, 1e-4) << name;
        EXPECT_NEAR(FindEasing(name)(1), 1, 1e-4) << name;
    }
}

TEST_F(AnimatorTest, TracksDriveTransformsAndFieldsAndGiveThemBack) {
    Build(R"(
parameters: {Look: 0.5}
states:
  pose:
    length: 1
    tracks:
      Body.y+: {0: 0, end: 2}
      Body.scale*: {0: 1, end inQuad: 5}
      Body.angle: {wave: 40, cycles: 0.5}
      Arm.x: {by: Look, -1: -4, 1: 4}
      Arm.color: {0: "#000", 100%: "#fff"}
      Arm.Puppet.color.a: 0.25
      Arm.mood: {0: glad, 0.4: cross}
      Arm.active: {0: true, 0.5: false}
  empty: {}
)");
    const Puppet& arm = Get<Puppet>("Arm");
    // Halfway through the state, at 0.5 of 1 second.
    animator->Update(0.5f);
    // The "+" track adds to the rest value: 2 + half of 2 = 3.
    EXPECT_EQ(body->LocalPosition(), Vector3(1, 3));
    // The "*" track multiplies, and inQuad turns 0.5 into 0.25: 1 + 4 * 0.25 = 2. The z scale
    // stays out of it.
    EXPECT_EQ(body->LocalScale(), Vector3(2, 2, 1));
    // Half a cycle over the whole length makes a quarter cycle here, where the wave is at its
    // peak.
    EXPECT_NEAR(body->LocalEulerAngles().z, 40, 1e-3);
    // This track runs by Look and not by time: 0.5 lies three quarters of the way from -1 to 1,
    // which gives 2.
    EXPECT_EQ(arm.GetTransform().LocalPosition().x, 2);
    // Halfway from black to white, with the alpha taken from the track that drives it alone.
    EXPECT_EQ(arm.color, Color(0.5f, 0.5f, 0.5f, 0.25f));
    // Text cannot be blended: it switches at its key, here at 0.4.
    EXPECT_EQ(arm.mood, "cross");
    EXPECT_FALSE(arm.GetObject().ActiveSelf());

    // The new state drives nothing, so what the old one drove goes back to its rest value.
    animator->Play("empty");
    Frames();
    EXPECT_EQ(body->LocalPosition(), Vector3(1, 2));
    EXPECT_EQ(arm.color, Color::White);
    EXPECT_EQ(arm.mood, "calm");
    EXPECT_TRUE(arm.GetObject().ActiveSelf());

    body->SetLocalPosition({7, 7});
    Frames();
    EXPECT_EQ(body->LocalPosition(), Vector3(7, 7)) << "what no state drives is free for code";
}

TEST_F(AnimatorTest, ALoneTrackLaysItselfOverTheRestValueAndAFadeStartsFromWhatItShowed) {
    // Each way of laying one track over a rest of 2, as a wriggle plays it: 4 halfway through each pass.
    for (const char* track : {"Body.y: {0: 0, end: 8}", "Body.y+: {0: 0, end: 4}", "Body.y*: {0: 1, end: 3}"}) {
        Build(std::string("states: {wriggle: {length: 1, loop: true, tracks: {") + track + "}}, still: {}}");
        animator->Update(0.5f);
        EXPECT_EQ(body->LocalPosition().y, 4) << track;
        // A whole pass further on, the loop is at the same point again.
        animator->Update(1);
        EXPECT_EQ(body->LocalPosition().y, 4) << track;
        animator->CrossFadeSeconds("still", 0.5f);
        animator->Update(0.25f);
        // The fade holds the 4 that was showing: halfway from there to the rest of 2 is 3. Had the
        // first track run on underneath, it would have reached 6 by now and the blend would give
        // 4.
        EXPECT_EQ(body->LocalPosition().y, 3) << track;
        animator->Update(1);
        EXPECT_EQ(body->LocalPosition().y, 2) << track;
    }
}

TEST_F(AnimatorTest, ALoneTrackComesToWhatTheLongWayDoesWhateverIsAskedOrChanged) {
    // "Lone" plays one track; "Long" plays the same under a second layer that drives nothing, which takes the long way
    // to the same numbers. Between the frames each twin is asked, set, faded, played and reset the same way.
    const char* tracks[] = {
        ".y: {0: 0, end: 8}",      ".angle: {wave: 40, cycles: 0.5}", ".scale*: {0: 1, end inQuad: 3}",
        "Body.x+: {0: 0, end: 2}", ".alpha: {0: 0.2, end: 0.9}",      "Arm.x: {by: Look, -1: -4, 1: 4}",
    };
    for (const char* track : tracks) {
        // The initializers run in order, so both names get the same new number.
        const std::string lone = "Lone" + ToText(++builds), twin = "Long" + ToText(builds);
        const std::string controller = R"(
parameters: {Pace: 1.0, Look: 0.5, Weight: 1.0}
layers:
  - weight: Weight
    states: {walk: {length: 0.7, loop: true, speedBy: Pace, tracks: {)" +
                                       std::string(track) + "}}, still: {}}\n";
        AddFile(lone + ".animator.yaml", controller);
        AddFile(twin + ".animator.yaml", controller + "  - states: {idle: {}}\n");
        std::string scene;
        for (const std::string& name : {lone, twin}) {
            scene += Format("- name: {0}\n  components: [Puppet, {{Animator: {{controller: {0}}}}}]\n", name) +
                     "  children: [{name: Body, position: [1, 2], children: [{name: Arm, components: [Puppet]}]}]\n";
        }
        // Both twins live in one scene and so go through the same frames.
        Load(scene);

        // Only what the tracks write: asking for the state takes the long way with it for a frame.
        const auto look = [](const SceneObject& top) {
            std::vector<float> seen;
            for (const SceneObject* object = &top; object;
                 object = object->ChildCount() ? &object->Child(0) : nullptr) {
                const Transform& transform = object->GetTransform();
                const Quaternion turn = transform.LocalRotation();
                for (const Vector3 vector : {transform.LocalPosition(), transform.LocalScale()}) {
                    seen.insert(seen.end(), {vector.x, vector.y, vector.z});
                }
                const Puppet* puppet = object->GetComponent<Puppet>();
                // Body has no Puppet and adds a 0 in its place.
                seen.insert(seen.end(), {turn.x, turn.y, turn.z, turn.w, puppet ? puppet->alpha : 0});
            }
            return seen;
        };
        std::vector<float> answers[2];
        const auto both = [&](const std::function<void(Animator&, std::vector<float>&)>& act) {
            act(Get<Animator>(lone), answers[0]);
            act(Get<Animator>(twin), answers[1]);
            // Three frames, so that a twin which took the long way for one of them is also
            // compared after it has gone back.
            Frames(3);
            // Compared without any tolerance: the short way must give the very same numbers.
            EXPECT_EQ(look(Find(lone)), look(Find(twin))) << track;
        };
        both([](Animator&, std::vector<float>&) {});
        both([](Animator& animator, std::vector<float>&) { animator.SetFloat("Pace", 2.5f); });
        both([](Animator& animator, std::vector<float>&) { animator.SetFloat("Look", -0.25f); });
        both([](Animator& animator, std::vector<float>& seen) {
            const AnimatorStateInfo state = animator.CurrentState();
            seen.insert(seen.end(), {state.normalizedTime, animator.NextState().normalizedTime});
        });
        both([](Animator& animator, std::vector<float>&) { animator.SetFloat("Weight", 0.5f); });
        both([](Animator& animator, std::vector<float>&) { animator.SetFloat("Weight", 1); });
        both([](Animator& animator, std::vector<float>&) { animator.CrossFadeSeconds("still", 0.1f); });
        both([](Animator& animator, std::vector<float>&) { animator.Play("walk"); });
        both([](Animator& animator, std::vector<float>&) {
            animator.GetObject().SetActive(false);
            animator.GetObject().SetActive(true);
        });
        // What the twins answered when asked for their state must agree as well.
        EXPECT_EQ(answers[0], answers[1]) << track;

        // Fetched beforehand, because once they are detached the roots no longer lead to them, nor
        // does the comparison inside both reach them.
        const SceneObject* bodies[] = {&Find(lone).Child(0), &Find(twin).Child(0)};
        both([](Animator& animator, std::vector<float>&) { animator.GetObject().Child(0).SetParent(nullptr); });
        EXPECT_EQ(look(*bodies[0]), look(*bodies[1])) << track;
    }
}

TEST_F(AnimatorTest, TriggersLatchAndAZeroUpdateTakesThem) {
    Build(R"(
parameters: {Go: trigger, Stage Next: trigger, Level: int}
layers:
  - states:
      idle: {on: {Go and Level >= 2: run}}
      run: {length: 1, tracks: {.alpha: 0.9}, on: {Stage Next: idle}}
  - states:
      still: {on: {Go and Level == 2: moved}}
      moved: {}
)");
    animator->SetTrigger("Go");
    animator->SetTrigger("go");
    // Set while the layer is still in idle, where nothing waits for it; it stays set until run can
    // use it.
    animator->SetTrigger("Stage Next");
    // Level is still 0, so the trigger alone moves nothing and is not used up either.
    Frames(5);
    EXPECT_EQ(State(), "idle");

    animator->SetInteger(Animator::Hash("Level"), 2);
    // No time passes, but transitions are still taken and the new state's tracks are applied.
    animator->Update(0);
    EXPECT_TRUE(animator->CurrentState().IsName("base.run"));
    EXPECT_EQ(State(1), "moved") << "one trigger moves every layer that waits for it";
    EXPECT_EQ(puppet->alpha, 0.9f);
    // The trigger is cleared only after both layers have had their use of it.
    EXPECT_FALSE(animator->GetBool("Go"));
    // The waiting Stage Next now leads out of run, one update after the layer got there.
    Frames();
    EXPECT_EQ(State(), "idle");
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentAndBlends) {
    Build(R"(
states:
  from: {length: 2, tracks: {.alpha: 0}}
  to: {length: 1, tracks: {.alpha: 1}}
)");
    animator->Update(0);
    EXPECT_FALSE(animator->NextState().IsName("to"));
    animator->SetSpeed(2);
    // The duration is a share of the source's length: 0.5 of 2 seconds is 1 second.
    animator->CrossFade("to", 0.5f);
    EXPECT_TRUE(animator->NextState().IsName("to"));

    // At double speed this is 0.5 seconds, which is half of the fade and half of the new state.
    // Until the fade ends, the source remains the current state.
    animator->Update(0.25f);
    EXPECT_EQ(State(), "from");
    EXPECT_EQ(animator->NextState().normalizedTime, 0.5f);
    EXPECT_EQ(puppet->alpha, 0.5f);

    animator->Update(0.75f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->NextState().shortNameHash, 0);
    // 0.5 + 0.75 * 2 = 2: the time goes on past 1 even though the state does not loop.
    EXPECT_EQ(animator->CurrentState().normalizedTime, 2);
    EXPECT_EQ(animator->CurrentState().length, 1);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhenGivenATime) {
    Build("states: {move: {loop: true, tracks: {.alpha: {0: 0, 1: 1}}}, back: {like: move, reverse: true, length: 2}}");
    animator->Update(0.5f);
    // Without a time, playing the state that is already running changes nothing.
    animator->Play("move");
    animator->Update(0);
    EXPECT_EQ(puppet->alpha, 0.5f);
    animator->Play("move", 0, 0.25f);
    Frames();
    EXPECT_EQ(puppet->alpha, 0.25f);
    animator->Play("back");
    animator->Update(0.5f);
    // 0.5 of its 2 seconds is a quarter of the way, which backwards is three quarters of the clip
    // it is like.
    EXPECT_EQ(puppet->alpha, 0.75f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverLongTheFrame) {
    Build(R"(
hold: true
states:
  in:
    tracks: {.alpha: {0: 0.1, 0.3 outBack: 1}}
    events: {0: Note first, end: [Note last, Arm.Note elsewhere]}
    on: {end: [spin, 0.1]}
  spin: {loop: true, length: 1, events: {end: Note round}}
)");
    std::string clipInEvent;
    puppet->onNote = [&] { clipInEvent = State(); };
    animator->Update(0);
    // A second update at the same time must not fire the event at 0 again.
    animator->Update(0);
    // Goes far past the end. The time left over is not handed on to spin, so no "round" is heard
    // yet.
    animator->Update(5);
    EXPECT_THAT(puppet->notes, ElementsAre("first", "last"));
    EXPECT_THAT(Get<Puppet>("Arm").notes, ElementsAre("elsewhere"));
    // During its end event the state is still the current one, although it is about to be left.
    EXPECT_EQ(clipInEvent, "in");

    animator->Update(1);
    animator->Update(0);
    // From 1 to 3.5 seconds two more passes end, at 2 and 3, which makes three rounds in all.
    animator->Update(2.5f);
    EXPECT_THAT(puppet->notes, ElementsAre("first", "last", "round", "round", "round"));
    EXPECT_EQ(puppet->alpha, 1.f) << "a finished fade is exact, and a holding layer keeps it";
}

TEST_F(AnimatorTest, AnEventMayDeactivateDestroyOrUpdate) {
    const std::function<void()> reactions[] = {
        [&] { Find("Root").SetActive(false); },
        [&] { Destroy(Find("Root")); },
        [&] { DestroyImmediate(Find("Root")); },
    };
    for (const auto& react : reactions) {
        // So short that several passes can end within one frame. After the first call the object
        // is off or gone, and the passes left must fire nothing.
        Build("states: {a: {loop: true, length: 0.005, events: {end: Note x}}}");
        int calls = 0;
        puppet->onNote = [&] { ++calls, react(); };
        Frames(3);
        EXPECT_EQ(calls, 1);
    }

    Build("parameters: {Go: trigger}\nstates: {a: {events: {0.1: Note a}, on: {Go: b}}, b: {events: {0: Note b}}}");
    // Updates the animator from inside its own update. The inner call moves on to b, whose note
    // calls this again, and still each event is heard once.
    puppet->onNote = [&] { animator->SetTrigger("Go"), animator->Update(0); };
    Wait(0.5);
    EXPECT_THAT(puppet->notes, ElementsAre("a", "b"));
}

TEST_F(AnimatorTest, WhatAnUpdateRunsMayReplaceTheController) {
    // By an event on the long way, and by a hook that hears the write of a lone track.
    AddFile("Next.animator.yaml", "states: {grow: {length: 1, tracks: {Body.x: {0: 10, end: 14}}}}");
    Build("states: {a: {loop: true, length: 0.5, tracks: {.alpha: {0: 0, end: 1}}, events: {end: Note swap}}}");
    puppet->onNote = [&] { animator->SetController(Resources::Load<AnimatorController>("Next")); };
    // The event comes at 0.5, which leaves the new controller a little time to move Body beyond
    // its start at 10.
    Wait(0.6);
    EXPECT_THAT(puppet->notes, ElementsAre("swap"));
    EXPECT_GT(body->LocalPosition().x, 10);

    Build("states: {wriggle: {loop: true, length: 0.5, tracks: {.scale: {0: 1, end: 2}}}}");
    Watcher& watcher = Find("Root").AddComponent<Watcher>();
    Frames(2);
    watcher.onChanged = [&] {
        watcher.onChanged = nullptr;
        animator->SetController(Resources::Load<AnimatorController>("Next"));
    };
    Wait(0.5);
    EXPECT_FALSE(watcher.onChanged);
    EXPECT_GT(body->LocalPosition().x, 10);
}

TEST_F(AnimatorTest, AClipMaySwitchOffItsOwnObject) {
    // The object goes off at 0.1, which is also the end of the clip; the event there must fire all
    // the same.
    Build("states: {out: {tracks: {.active: {0: true, 0.1: false}}, events: {end: Note gone}}}");
    Wait(0.2);
    EXPECT_FALSE(Find("Root").ActiveSelf());
    EXPECT_THAT(puppet->notes, ElementsAre("gone"));
    // Switching it on again starts the clip over, and it runs through to the same end.
    Find("Root").SetActive(true);
    Wait(0.2);
    EXPECT_THAT(puppet->notes, ElementsAre("gone", "gone"));
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingResets) {
    Build(R"(
parameters: {Open: bool, Hit: trigger}
states:
  shut: {}
  open: {tracks: {.alpha: {0: 0, 1: 1}}}
  hurt: {}
any: {Hit: hurt, Open: open}
)");
    animator->SetBool("Open", true);
    Wait(0.5);
    animator->SetEnabled(false);
    Wait(0.2);
    // Disabled, the animator leaves the value where it stopped and does not give back the rest
    // value.
    EXPECT_NEAR(puppet->alpha, 0.5f, 0.02f);

    // Deactivating resets the state, the parameters and the driven values, even though the
    // animator itself is disabled.
    Find("Root").SetActive(false);
    Find("Root").SetActive(true);
    EXPECT_EQ(State(), "shut");
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_EQ(puppet->alpha, 0.3f);

    // Set after the reset and while disabled, the trigger is kept until the animator runs again.
    animator->SetTrigger("Hit");
    animator->SetEnabled(true);
    Frames();
    EXPECT_EQ(State(), "hurt");
}

TEST_F(AnimatorTest, LayersWeighAndUnscaledTimeRunsInAPause) {
    Build(R"(
parameters: {Weight: 0.5, Pace: -2.0}
layers:
  - states: {walk: {speedBy: Pace, tracks: {Body.x: {0: 0, 4: 4}}}}
  - weight: Weight
    states: {lean: {tracks: {Body.x+: 10}}}
)");
    Time::SetScale(0);
    Frames(30);
    // Time stands still, so walk gives 0, and lean adds half of its 10.
    EXPECT_EQ(body->LocalPosition().x, 5);
    animator->SetUnscaledTime(true);
    Frames(30);
    // Walk has gone forward by 1 on top of the 5, despite its negative Pace.
    EXPECT_NEAR(body->LocalPosition().x, 6, 1e-4);

    body->GetObject().SetParent(nullptr);
    Frames(30);
    EXPECT_NEAR(body->LocalPosition().x, 6, 1e-4) << "a part that has broken off is left alone";
}

TEST_F(AnimatorTest, WhatDoesNotFitIsALoadErrorWithItsLine) {
    // Each state comes with a text that its error must contain, such as the right name close to a
    // misspelt one: Body for Bodi.
    const std::pair<const char*, const char*> cases[] = {
        {"{tracks: {Bodi.x: 1}}", "Body"},
        {"{tracks: {Arm.colour.a: 1}}", "color"},
        {"{tracks: {Body.Puppet.alpha: 1}}", "has no Puppet"},
        {"{tracks: {Body.x: [1, 2]}}", "at most 1"},
        {"{tracks: {Arm.active: perhaps}}", ""},
        {"{tracks: {Body.x: {0: 0, 1 outBak: 1}}}", "outBack"},
        {"{length: 1, tracks: {Body.x: {0: 0, 2: 1}}}", "outside"},
        {"{events: {0: Nose x}}", "Note"},
        {"{events: {0: Note}}", ""},
        {"{on: {Missing: a}}", "Missing"},
        {"{on: {end: b}}", "'b'"},
    };
    // Build puts the faulty state on the second line of the file, so the error has to point there.
    ExpectError(".animator.yaml:2");
    for (const auto& [state, expected] : cases) {
        // Emptied for each case, so that the first entry is the error of this one.
        logEntries.clear();
        Guarded(nullptr, [&] { Build(std::string("states:\n  a: ") + state); });
        ASSERT_FALSE(logEntries.empty()) << state;
        EXPECT_THAT(logEntries.front().text, HasSubstr(expected));
    }
}

}  // namespace
