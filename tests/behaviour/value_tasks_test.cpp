/*
 * Runs the tasks that compute, store, compare and time values, mostly as tables of one small graph
 * and its expected result. Further tests let a graph be ticked by a fixed-step host and let a tree
 * tick a state graph on the same agent. The blackboard helpers are called directly at the end.
 * Timed cases rely on a step of 0.02 seconds.
 */
#include "behaviour/hosts/behaviour_tree_owner_fixed_update.hpp"
#include "behaviour/support/blackboard_util.hpp"
#include "behaviour/support/parameter_texts.hpp"
#include "support/graph_test.hpp"

using namespace kelbot;
using enum TaskStatus;

namespace {

using ValueTasks = GraphTest;

TEST_F(ValueTasks, ArithmeticStoresItsResult) {
    // Operators apply from left to right without precedence: (10 - 2) * 3 = 24, not 10 - 6 = 4.
    // MoveTowards with FixedDeltaTime moves 50 x 0.02 = 1 in a tick. The division gives (3, 4),
    // whose distance from the origin is 5; its divisor has a z of 1 so that z is not divided by
    // zero.
    const std::pair<const char*, const char*> cases[] = {
        {"CalcFloatMultiValue: {output: $X, inputs: [10, 2, 3], operators: [Subtract, Multiply]}", "24"},
        {"Abs: {saveAs: $X, value: -3}", "3"},
        {"Clamp: {saveReturnValue: $X, value: 9, min: 1, max: 4}", "4"},
        {"ClampAbs: {saveAs: $X, value: -7, abs: 3}", "-3"},
        {"MoveTowards: {saveReturnValue: $X, target: 10, maxDelta: 2, perSecond: ElapsedTime}", "2"},
        {"MoveTowards: {saveReturnValue: $X, target: 10, maxDelta: 50, perSecond: FixedDeltaTime}", "1"},
        {"GetTimeInfoFloat: {saveReturnValue: $X, variable: TimeScale}", "1"},
        {"GetTimeInfoFloat: {saveReturnValue: $X, variable: 99}", "-1"},
        {"[{CalcVector3: {saveAs: $V, inputL: [6, 8], inputR: [2, 2, 1], mathOperator: Division}},"
         " {DistanceVector2: {saveAs: $X, inputL: $V}}]", "5"},
    };
    for (const auto& [task, expected] : cases) {
        Start(std::string("variables: {X: -1.0, V: Vector3}\ntree:\n  - ") + task);
        EXPECT_EQ(Tick(), Success) << task;
        EXPECT_EQ(Text("X"), expected) << task;
    }
    // The text can be built for a formula that lacks an input: the missing third value is shown as
    // 0. Running a formula without inputs is an error, as the next test shows.
    EXPECT_EQ(InfoOf("CalcFloatMultiValue: {inputs: [10, 2], operators: [Subtract, Multiply]}"), "|NONE| = ((10 - 2) * 0)");
}

TEST_F(ValueTasks, AFormulaWithTooFewInputsIsAnError) {
    ExpectError("index");
    Start("tree: CalcFloatMultiValue");
    EXPECT_EQ(Tick(), TaskStatus::Error);
}

TEST_F(ValueTasks, WaitsAndFixedResults) {
    Start("tree: {WaitTicks: {ticks: 3}}");
    // Three ticks pass waiting and the task ends on the fourth. The second round takes four again,
    // so the count starts over with each run.
    EXPECT_EQ(TicksToEnd(), 4);
    EXPECT_EQ(TicksToEnd(), 4);
    for (const TaskStatus status : {Success, Failure, Resting, Running}) {
        Start("tree: {SimpleResult: {status: " + EnumName(status) + "}}");
        EXPECT_EQ(Tick(), status);
    }
}

TEST_F(ValueTasks, KeepConditionWaitsAcrossResetsAndStartsOverWhenTheConditionBreaks) {
    Start("variables: {Held: true}\ntree: {KeepCondition: {keepTime: 0.05, if: $Held, do: SimpleResult}}");
    // Each tick adds 0.02, so 0.05 is reached on the third with 0.06. The count survives the
    // failures in between and begins again after the success.
    for (const TaskStatus expected : {Failure, Failure, Success, Failure, Failure}) EXPECT_EQ(Tick(), expected);
    blackboard->SetValue("Held", false);
    // A broken condition drops the two ticks gathered so far. Had they been kept, the first tick
    // after it holds again would already succeed.
    EXPECT_EQ(Tick(), Optional);
    blackboard->SetValue("Held", true);
    for (const TaskStatus expected : {Failure, Failure, Success}) EXPECT_EQ(Tick(), expected);
}

TEST_F(ValueTasks, ConditionsOnValues) {
    // Both bounds are exclusive unless asked for: 5 is not between 5 and 10 without includeMin,
    // nor is 10 without includeMax.
    const std::pair<const char*, TaskStatus> cases[] = {
        {"CheckValueBetweenInt: {value: 5, min: 5, max: 10}", Failure},
        {"CheckValueBetweenInt: {value: 5, min: 5, max: 10, includeMin: true}", Success},
        {"CheckValueBetweenFloat: {value: 10, min: 5, max: 10, includeMin: true}", Failure},
        {"CheckValueBetweenFloat: {value: 10, min: 5, max: 10, includeMax: true}", Success},
        {"CheckFace: {valueA: $Side, valueB: Right}", Success},
        {"CheckRigidbody2D: {valueA: $Body}", Success},
    };
    for (const auto& [task, expected] : cases) {
        Start(std::string("variables: {Side: {Face: Right}, Body: Rigidbody2D}\ntree:\n  ") + task);
        EXPECT_EQ(Tick(), expected) << task;
    }

    Start(R"(
variables: {Word: string}
tree: [{Once: {SetString: {valueA: $Word, valueB: go}}}, {CheckStringTrigger: {trigger: $Word, condition: go}}]
)");
    EXPECT_EQ(Tick(), Success);
    // Once writes the word in the first tick only, and the trigger clears it when it matches. With
    // nothing to write it again, the second tick finds no match.
    EXPECT_EQ(Tick(), Failure);
}

TEST_F(ValueTasks, TheFixedStepHostTicksOnceAStepAndRestarts) {
    Start("tree: [{TransformLocalEulerAngles: {operation: Add, eulerAngles: [0, 0, 10]}}, {Wait: 0.1}]",
          "{BehaviourTreeOwnerFixedUpdate: {agent: .}}");
    const Transform& transform = owner->GetTransform();
    Wait(0.2);
    // Each round adds 10 degrees and then waits 0.1 seconds, so 0.2 seconds hold two rounds. A
    // second tick in each step would turn it further.
    EXPECT_NEAR(transform.EulerAngles().z, 20, 1e-3);

    Component& host = Get<BehaviourTreeOwnerFixedUpdate>("Agent");
    host.SetEnabled(false);
    // The host controls the owner: disabling it stops the graph and disables the owner as well.
    EXPECT_FALSE(owner->IsRunning() || owner->Enabled());
    host.SetEnabled(true);
    Steps();
    // One step is enough for another 10 degrees, so the tree began again at its root and did not
    // resume the wait it was in.
    EXPECT_NEAR(transform.EulerAngles().z, 30, 1e-3);
}

TEST_F(ValueTasks, ATreeTicksAndReadsAStateGraphBesideIt) {
    AddFile("Moods.graph.yaml", R"(
variables: {Alarm: bool}
states:
  Calm: {do: {Wait: 0.02}, on: [{if: $Alarm, to: Angry}]}
  Angry: {do: Idle}
)");
    Start(R"(
variables: {Was: string}
tree:
  - FSMOwnerUpdateBehaviour
  - FSMOwnerGetStateName: {stateType: PreviousRoot, saveAs: $Was}
  - If: {CheckFSMOwnerState: {condition: CurrentRootStateName, stateName: Angry}}
)",
          "{StateGraphOwner: {graph: Moods}}");
    StateGraphOwner& moods = Get<StateGraphOwner>("Agent");
    // The state graph is started by hand, and from then on the tree's first task advances it.
    moods.StartBehaviour();
    EXPECT_EQ(Tick(), Failure);
    EXPECT_EQ(Text("Was"), "");
    // Both graphs read the blackboard written here. In the tree the update comes before the name
    // is read and before the state is checked, so the change from Calm to Angry is seen in the
    // same tick. With the update last, it would show one tick later.
    blackboard->SetValue("Alarm", true);
    EXPECT_EQ(Tick(), Success) << "the state graph moves on inside the tree's tick";
    EXPECT_EQ(Text("Was"), "Calm");
    EXPECT_EQ(moods.CurrentRootStateName(), "Angry");
}

TEST_F(ValueTasks, BlackboardHelpersSkipEqualValues) {
    Start("tree: Idle");
    EXPECT_FALSE(BlackboardUtil::SetIfVariableExists(*blackboard, "Pace", 1.5f));
    BlackboardUtil::SetOrAddVariable(*blackboard, "Pace", 1.5f);
    int assignments = 0;
    // Counts assignments from here on, after the variable was added. Both calls below bring the
    // value it already has and so must not fire it.
    blackboard->Find("Pace")->onAssigned.Add([&] { ++assignments; });
    BlackboardUtil::SetOrAddVariable(*blackboard, "Pace", 1.5f);
    // True means that the variable exists, not that something was written.
    EXPECT_TRUE(BlackboardUtil::SetIfVariableExists(*blackboard, "Pace", 1.5f));
    EXPECT_EQ(assignments, 0);

    Parameter<float> pace;
    pace.Bind(blackboard, "Pace");
    EXPECT_EQ(BBParameterUtil::GetInfoFloatWithDetail(pace, "0.00"), "Pace(1.50)");
    EXPECT_EQ(BBParameterUtil::GetInfoWithDetail(Parameter<Ref<Transform>>()), "<b>|NULL|</b>");
    EXPECT_EQ(FaceBBParameterUtil::GetFaceInfoWithDetail(Parameter<Face>::None(), true, true), "<b>|NONE|</b>");
    EXPECT_EQ(FaceBBParameterUtil::GetFaceInfoWithDetail(Face::Right, true, false), "右");
}

}  // namespace
