/*
 * Runs behaviour trees and state graphs written as YAML and checks in which order their tasks
 * start, update and stop. Work tasks write each of these steps into the Diary of their agent, and
 * Written returns that record and empties it. The tests drive ticks by hand, change blackboard
 * variables between them, and let tasks stop, restart or destroy their own owner. Later ones cover
 * the stock nodes, access to fields by name, nested states and load errors.
 */
#include "support/graph_test.hpp"

#include "engine/animation/animator.hpp"
#include "engine/graph/task.hpp"

using namespace engine;
using enum TaskStatus;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Cross };
ENGINE_ENUM(Mood, Calm, Cross);

/// Collects what the tasks do.
class Diary : public Component {
public:
    static void Describe(Type<Diary>& type);

    float Scaled(float value, int factor) const { return value * static_cast<float>(factor); }
    void Act() { onAct(); }
    // Leaves the text empty, so a check sees just what was written since the one before.
    std::string Take() { return std::exchange(text, ""); }

    std::string text;
    bool waiting = false;
    // Must be set before a graph calls Act, because calling an empty std::function throws.
    std::function<void()> onAct;
};

ENGINE_TYPE(Diary, Component) { type.FIELD(waiting).OPERATION(Scaled).OPERATION(Act); }

/// Writes "a+" as it starts, "a." at each update and "a-" as it stops.
class Work : public ActionOn<Diary> {
public:
    static void Describe(Type<Work>& type);

private:
    void OnStart() override {
        // The same task runs again when its tree repeats, so the count has to begin anew at each
        // start.
        agent->text += name + "+";
        updates = 0;
    }
    void OnUpdate() override {
        agent->text += name + ".";
        // Returns without ending, which leaves the task hanging unless the graph stops it.
        if (broken) return ReportError("broken work");
        if (++updates == ticks) End();
        // Ends a second time, now as a failure, to show that the first result stands. With ticks
        // at -1 neither line is reached, as updates counts up from 1, and the task runs until it
        // is stopped.
        if (updates == ticks) End(false);
    }
    void OnStop() override { agent->text += name + "-"; }
    // Lets a graph write {Work: b} for {Work: {name: b}}.
    const char* MainField() const override { return "name"; }

    std::string name;
    int ticks = -1;
    bool broken = false;
    // Bound in a later test to variables of other types, a Vector2 here and a Diary for the next
    // field, so the binding has to convert.
    Parameter<Vector3> place;
    Parameter<Ref<Component>> friendly;
    int updates = 0;
};

ENGINE_TYPE(Work, ActionTask) { type.FIELD(name).FIELD(ticks).FIELD(broken).FIELD(place).FIELD(friendly); }

class Graphs : public GraphTest {
public:
    // Besides the agent there is Other, which has a Diary, and Bare, which has none, so that tasks
    // can name a good and a bad agent.
    void Run(const std::string& graph) { Start(graph, "Diary", "- {name: Other, components: [Diary]}\n- name: Bare"); }
    std::string Written(const char* object = "Agent") { return Get<Diary>(object).Take(); }
};

TEST_F(Graphs, AnActionIsUpdatedInTheTickOfItsStartAndATreeRepeats) {
    Run("tree: [{Work: {name: a, ticks: 1}}, {Work: {name: b, ticks: 2}}]");
    EXPECT_EQ(Written(), "") << "starting is no tick";
    EXPECT_EQ(Tick(), Running);
    // When a ends, b starts and gets its first update in the same tick. It needs two, so the tree
    // succeeds in the next one.
    EXPECT_EQ(Written(), "a+a.a-b+b.");
    EXPECT_EQ(Tick(), Success) << "the first end of a run stands";
    EXPECT_EQ(Written(), "b.b-");
    Tick();
    owner->StopBehaviour();
    Tick();
    // The third tick began the tree again and left b running. StopBehaviour wrote its "b-", and
    // the tick after that adds nothing.
    EXPECT_EQ(Written(), "a+a.a-b+b.b-");
}

TEST_F(Graphs, AnEarlierBranchInterruptsAndResetsALaterOne) {
    Run(R"(
variables: {Alarm: bool}
tree:
  DynamicSelector:
    - [{Consume: $Alarm}, {Work: {name: x, ticks: 1}}]
    - [{Work: {name: a, ticks: 1}}, {Work: b}]
)");
    Tick();
    Tick();
    EXPECT_EQ(Written(), "a+a.a-b+b.b.");
    blackboard->SetValue("Alarm", true);
    EXPECT_EQ(Tick(), Success);
    // The earlier branch is tried first in each tick and runs x to its end; b is stopped after
    // that. Consume has taken the alarm by then, so the next tick falls back to the second branch,
    // which begins at a again.
    EXPECT_EQ(Written(), "x+x.x-b-");
    Tick();
    EXPECT_EQ(Written(), "a+a.a-b+b.");
}

TEST_F(Graphs, TheAgentIsFoundOrTheTaskFailsUnstarted) {
    Run(R"(
variables: {Friend: Diary}
tree: {Selector: [{Work: {agent: Bare, name: x}}, {Work: {agent: $Friend, name: y, ticks: 1}}, {Work: {agent: Other, name: z, ticks: 1}}]}
)");
    Tick();
    // Bare has no Diary and $Friend is still empty. Both tasks fail without writing even a "+",
    // and the selector moves on to Other.
    EXPECT_EQ(Written("Other"), "z+z.z-");
    blackboard->SetValue<Ref<Diary>>("Friend", &Get<Diary>("Other"));
    Tick();
    EXPECT_EQ(Written("Other"), "y+y.y-");
    EXPECT_EQ(Written(), "");
}

TEST_F(Graphs, ATaskMayKillOrRestartItsOwnCharacterMidTick) {
    const std::string graph = "tree: {Parallel: [{Work: a}, [{Call: Diary.Act}, {Work: b}], {Work: c}]}";
    Run(graph);
    Get<Diary>("Agent").onAct = [&] { Find("Agent").SetActive(false); };
    Tick();
    // Act switches the agent off in the middle of the parallel: a, already running, is stopped,
    // while b and c must not start any more.
    EXPECT_EQ(Written(), "a+a.a-");
    EXPECT_FALSE(owner->IsRunning());

    Run(graph);
    // The nested UpdateBehaviour must do nothing while a tick is under way; otherwise it would
    // reach Act again and recurse without end. The restarted tree therefore waits for the next
    // tick, where a is started and stopped once more.
    Get<Diary>("Agent").onAct = [&] { owner->StopBehaviour(), owner->StartBehaviour(), owner->UpdateBehaviour(); };
    Tick();
    Tick();
    EXPECT_EQ(Written(), "a+a.a-a+a.a-");

    Run("tree: [{Call: Diary.Act}, {Work: b}]");
    Get<Diary>("Agent").onAct = [&] { DestroyImmediate(Find("Agent")); };
    owner->UpdateBehaviour();
    Frames();
    // The owner was destroyed inside its own update, which has to return without touching it
    // again; the reference now reads as empty.
    EXPECT_FALSE(owner);
}

TEST_F(Graphs, ATaskErrorIsLoggedOnceAndTheTaskHangs) {
    ExpectError("broken work");
    Run("tree: {Work: {name: a, broken: true}}");
    // 0 stands for a tree that did not end. The error appears once in the log, so the faulty task
    // gets no further updates.
    EXPECT_EQ(TicksToEnd(), 0);
    EXPECT_EQ(Logged("broken work"), 1);
}

TEST_F(Graphs, SettingOneFirstValueKeepsTheTemplatesOthers) {
    AddFile("Pair.template.yaml", "components: [Blackboard: {variables: {A: 1, B: 2}}]");
    Load("objects: [{use: Pair, set: {Blackboard.variables.B: 5}}]");
    EXPECT_EQ(Get<Blackboard>("Pair").GetValue<int>("A"), 1);
    EXPECT_EQ(Get<Blackboard>("Pair").GetValue<int>("B"), 5);
}

TEST_F(Graphs, CopiesShareNoState) {
    AddFile("Counter.graph.yaml", "variables: {Count: 0}\ntree: [{Add: {to: $Count, amount: 1}}, {Wait: 0.09}]");
    AddFile("Counter.template.yaml", R"(
components:
  - Blackboard: {variables: {Count: 10}}
  - BehaviourTreeOwner: {graph: {tree: {Run: !asset Counter}}, autoUpdate: true}
)");
    // The Count of 10 on the Blackboard goes before the graph's 0. In eight steps the first copy
    // adds twice and reaches 12. The second is copied from it while it runs, yet starts from 10
    // again and has 11 after one step.
    SceneObject& first = Instantiate(*Resources::LoadTemplate("Counter"));
    Steps(7);
    SceneObject& second = Instantiate(first);
    Steps(1);
    EXPECT_EQ(first.RequireComponent<Blackboard>().GetValue<int>("Count"), 12);
    EXPECT_EQ(second.RequireComponent<Blackboard>().GetValue<int>("Count"), 11);
}

TEST_F(Graphs, StockNodesEndWhenAndHowTheyShould) {
    // Some pairs differ in one rule. When tests its condition at the start and lets the work
    // finish, While tests it in each tick and fails once Yes is false. In the Repeat until
    // Failure, N goes 2, 3, 4 and the third round fails, which counts as success.
    const struct {
        const char* tree;
        // A tick is 0.02 s and the first one finds a new Wait at time zero, so 0.1 s takes 6 ticks
        // and 0.04 s takes 3. In a list the next task starts in the tick that ends the one before:
        // two waits of 0.02 s take 3 ticks, not 4.
        int ticks;
        TaskStatus status;
    } cases[] = {
        {"{Wait: 0.1}", 6, Success},
        {"{Timeout: {seconds: 0.1, do: Idle}}", 6, Failure},
        {"{Repeat: {times: 3, do: {Wait: 0}}}", 3, Success},
        {"{Repeat: {until: Failure, do: [{Add: {to: $N, amount: 1}}, {If: $N < 4}]}}", 3, Success},
        {"{Parallel: [{Wait: 0.04}, {Wait: 0.1}]}", 6, Success},
        {"{Parallel: {until: FirstEnd, do: [Idle, {Wait: 0.04}]}}", 3, Success},
        {"{Parallel: [Idle, {Invert: {Wait: 0.04}}]}", 3, Failure},
        {"{When: {if: $Yes, do: [{Set: {Yes: false}}, {Wait: 0.1}]}}", 6, Success},
        {"{While: {if: $Yes, do: [{Set: {Yes: false}}, {Wait: 0.1}]}}", 2, Failure},
        {"{DynamicSequence: [{If: $Yes}, [{Set: {Yes: false}}, Idle]]}", 2, Failure},
        {"{Repeat: {times: 2, do: {Cooldown: {seconds: 1, do: {Wait: 0}}}}}", 2, Failure},
        {"{Repeat: {times: 2, do: {Selector: [{Once: {Wait: 0.04}}, {If: not $Yes}]}}}", 4, Failure},
        {"{Succeed: {If: not $Yes}}", 1, Success},
        {"{WaitUntil: {Any: [$N > 1, $Mood == Cross]}}", 1, Success},
        {"{If: [$N >= 1, $N <= 1, $X != 2, not $X < 1.5, not $Who, $Who == null]}", 1, Success},
        {"{ActionList: [{Wait: 0.02}, {Run: nap}]}", 3, Success},
        {"[{RandomInt: {min: 5, max: 5, saveAs: $N}}, {If: $N == 5}]", 1, Success},
    };
    for (const auto& [tree, ticks, status] : cases) {
        // Starting anew for each case resets the variables, which several trees change.
        Run(std::string("variables: {Yes: true, N: 1, X: 1.5, Mood: {Mood: Cross}, Who: Diary}\n"
                        "subtrees: {nap: {Wait: 0.02}}\ntree: ") +
            tree);
        EXPECT_EQ(TicksToEnd(), ticks) << tree;
        EXPECT_EQ(owner->RootStatus(), status) << tree;
    }
}

TEST_F(Graphs, FieldsOperationsAndAnimatorParametersAreReachedByName) {
    Start(R"(
variables: {X: 1.5, Seen: bool}
tree:
  - If: {Not: {CheckField: Diary.waiting}}
  - SetField: {field: Diary.waiting, value: true}
  - GetField: {field: Diary.waiting, saveAs: $Seen}
  - Call: {operation: Diary.Scaled, arguments: [$X, 4], saveAs: $X}
  - SetAnimatorParameter: {name: Pace, value: $X}
  - SetAnimatorParameter: {name: Go}
)",
          "Diary, {Animator: {controller: {parameters: {Pace: float, Go: trigger}, states: {a: {}}}}}");
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(Text("Seen"), "True");
    // X is 1.5 and Scaled multiplies it by 4. The result replaces X before the animator task reads
    // it, all within one tick.
    EXPECT_EQ(Get<Animator>("Agent").GetFloat("Pace"), 6);
    EXPECT_TRUE(Get<Animator>("Agent").GetBool("Go"));
    // The first run set Diary.waiting to true, so the Not at the head of the tree now fails.
    EXPECT_EQ(Tick(), Failure);
}

TEST_F(Graphs, ParametersGoThroughToTheirVariables) {
    Run("variables: {Flat: [1, 2], Who: Diary}\ntree: {Work: {place: $Flat, friendly: $Who}}");
    Parameter<Vector3> place = Vector3::One;
    place.Bind(blackboard, "Flat");
    // The bound variable hides the parameter's own value of One. Its two numbers are widened with
    // a z of 0, and writing back drops the z.
    EXPECT_EQ(place.Value(), Vector3(1, 2, 0));
    place.SetValue({3, 4, 5});
    EXPECT_EQ(blackboard->GetVariable<Vector2>("Flat").Value(), Vector2(3, 4));

    place.Bind(blackboard, "Nowhere");
    // Binding to an unknown name keeps the name but finds no variable, so the parameter is bound
    // and yet not linked.
    EXPECT_TRUE(place.IsBound() && !place.IsLinked());
    place.ClearName();
    // After ClearName the parameter stands for nothing: a value set is not kept, and reading gives
    // zero.
    place.SetValue(Vector3::One);
    EXPECT_TRUE(place.IsNone());
    EXPECT_EQ(place.Value(), Vector3::Zero);

    EXPECT_FALSE(blackboard->GetVariable<bool>("Flat"));
    // A variable keeps its type, so a bool for a vector throws. Setting an unknown name does
    // nothing and creates no variable.
    EXPECT_THROW(blackboard->SetValue("Flat", true), CastError);
    blackboard->SetValue("Nowhere", true);
    EXPECT_FALSE(blackboard->HasVariable("Nowhere"));
}

TEST_F(Graphs, StateGraphsNestAndNameTheirStates) {
    Run(R"(
variables: {Alarm: bool}
states:
  Calm: {do: {Work: c}, on: [{if: $Alarm, to: Angry}]}
  Angry:
    states:
      Shout: {do: {Work: {name: s, ticks: 1}}, on: [{to: Sulk}]}
      Sulk: {do: {Work: k}}
any: [{if: not $Alarm, to: Calm}]
)");
    StateGraphOwner& machine = Get<StateGraphOwner>("Agent");
    const auto names = [&] {
        return Format("{0}<{1} {2}<{3}", machine.CurrentRootStateName(), machine.PreviousRootStateName(),
                      machine.CurrentDeepStateName(), machine.PreviousDeepStateName());
    };
    // Written as current<previous, first for the outermost state and then for the innermost.
    // Nothing came before, so the previous names are empty.
    EXPECT_EQ(names(), "Calm< Calm<");
    Tick();
    blackboard->SetValue("Alarm", true);
    Tick();
    Tick();
    // The alarm moves Calm to Angry, which enters its first state, Shout. Its work ends by itself,
    // and the transition without a condition leads on to Sulk.
    EXPECT_EQ(Written(), "c+c.c-s+s.s-k+k.");
    EXPECT_EQ(names(), "Angry<Calm Sulk<Shout");

    // TriggerState on the machine knows the outer states and refuses the nested Sulk without
    // changing anything. Calm is accepted: k is stopped at once, but the work of Calm writes
    // nothing before a tick.
    EXPECT_FALSE(machine.TriggerState("Sulk"));
    EXPECT_TRUE(machine.TriggerState("Calm"));
    EXPECT_EQ(Written(), "k-");
    machine.StopBehaviour();
    EXPECT_EQ(names(), "< <");
}

TEST_F(Graphs, AFaultIsALoadErrorWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Selecter", ".graph.yaml:2: unknown task 'Selecter'; the nearest is 'Selector'"},
        {"{Work: {tics: 1}}", ".graph.yaml:2: unknown field of Work 'tics'; the nearest is 'ticks'"},
        {"{Wait: $Sped}", ".graph.yaml:2: unknown variable 'Sped'; the nearest is 'Speed'"},
        {"{Work: {place: $Speed}}", "is a float"},
        {"{If: Idle}", "expected a condition"},
        {"{RandomInt: {saveAs: 3}}", "$variable"},
        {"{CheckField: Diary.wating}", "waiting"},
        {"{Run: loop}\nsubtrees: {loop: {Run: loop}}", ".graph.yaml:3: 'loop' runs itself"},
    };
    ExpectError(".graph.yaml:");
    for (const auto& [tree, expected] : cases) {
        // Emptied for each case so that the first entry belongs to this graph. The assertion below
        // guards front(), which is undefined on an empty list.
        logEntries.clear();
        Guarded(nullptr, [&] { Run(std::string("variables: {Speed: float}\ntree: ") + tree); });
        ASSERT_FALSE(logEntries.empty()) << tree;
        EXPECT_THAT(logEntries.front().text, HasSubstr(expected));
    }
}

}  // namespace
