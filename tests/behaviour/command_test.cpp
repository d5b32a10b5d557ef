/*
 * Loads small YAML command graphs onto a fake agent and checks what the agent was told, what the
 * tree answered and on which tick. The agent writes most commands into one string, while its
 * answers come from plain fields, so a test changes a field between ticks to let a waiting task go
 * on. The same agent supplies the names for the info texts and the variables that the get and set
 * tasks reach by id. The last test leaves graphs aside and works on the variable database alone.
 */
#include "behaviour/command/commandable_util.hpp"
#include "behaviour/command/commandable_variable_database.hpp"
#include "core/contracts/commandable.hpp"
#include "support/graph_test.hpp"

using namespace kelbot;
using enum TaskStatus;
using testing::ElementsAre;

namespace {

/// Takes every kind of command, and notes what it was told.
class Recruit : public Component,
                public ICommandableAction,
                public ICommandableCondition,
                public ICommandableState,
                public ICommandableSensorActive,
                public ICommandableTurning,
                public ICommandanleHorizontalMovement,
                public ICommandableVariable {
public:
    // Height is an int with named values, 0 as Low and 1 as High, which is why a set value of 1
    // reads "Height = High" in the info texts. Startup follows the registrations, the same order
    // the database test keeps before it reads any list.
    Recruit() {
        database.RegisterEnumOverride<int>(3, "Height", &Recruit::height, [](Recruit& r, int v) { r.height = v; },
                                           {0, 1}, {"Low", "High"});
        database.Register<Face>(4, "Side", &Recruit::side, [](Recruit& r, Face v) { r.side = v; });
        database.Startup();
    }

    // One flag answers for actions, sensors, turning and movement, so a single assignment makes
    // the agent refuse all four.
    bool CanCommandAction(int) override { return willing; }
    void ExecuteCommandAction(int id) override { told += Format("action {0};", id); }
    // The answer is the same for each id and changes only when a test assigns progress. An action
    // task that waits for its end therefore waits on the test.
    TaskStatus GetExecutingCommandStatusAction(int) override { return progress; }
    std::span<const int> GetCommandableActionIDs() override { return ids; }
    std::span<const std::string> GetCommandableActionNames() override { return names; }
    std::span<const std::string> GetCommandableActionTooltips() override { return names; }

    // Only condition 10 holds. The If in the first test depends on it, since a false answer would
    // stop the sequence there.
    bool ExecuteCommandCondition(int id) override { return id == 10; }
    std::span<const int> GetCommandableConditionIDs() override { return ids; }
    // Empty on purpose while three ids are offered, so a lookup of a condition's name finds the id
    // but no text at its position and has to come back with "".
    std::span<const std::string> GetCommandableConditionNames() override { return {}; }

    // Stores the state instead of noting it in told, so a state command leaves no entry in the
    // string and shows through the state condition that follows it. The group is ignored.
    void ExecuteCommandableChangeState(int, int id) override { state = id; }
    std::span<const int> GetCommandableStateGroupIDs() override { return ids; }
    std::span<const std::string> GetCommandableStateGroupNames() override { return names; }
    std::span<const int> GetCommandableStateIDs(int) override { return ids; }
    std::span<const std::string> GetCommandableStateNames(int) override { return names; }
    bool IsCommandableCurrentState(int, int id) override { return state == id; }
    // This is an id, not a position. A switch must find it among the state ids to pick a child: 20
    // is the second of 10, 20, 30 and so means child 1.
    int GetCommandableCurrentStateID(int) override { return state; }

    bool CanCommandSensorActive(int) override { return willing; }
    bool IsActiveCommandableSensor(int) override { return false; }
    void ExecuteCommandSensorActive(int id, bool active) override { told += Format("sensor {0} {1};", id, active); }
    std::span<const std::string> GetCommandableSensorNames() override { return names; }

    bool CanCommandTurn() override { return willing; }
    TurningState GetCommandTurningState() override { return turning; }
    // Only notes the order. The turning state stays as the test set it, so a task that waits for
    // the turn is not released by its own command.
    void ExecuteCommandTurn(Face face, bool) override { told += Format("turn {0};", face); }

    bool CanCommandHorizontalMovement() override { return willing; }
    void ExecuteCommandHorizontalMovement(float input) override { told += Format("move {0};", input); }

    const ICommandableVariableDatabase& GetCommandableVariableDatabase() override { return database; }
    // The value comes as a bare pointer, so its type travels with it and lets the database refuse
    // a mismatch. The agent passes itself along because the registered accessors work on a
    // Recruit.
    void WriteCommandableVariable(int id, const TypeInfo& type, const void* value) override {
        database.WriteValue(id, this, type, value);
    }
    void ReadCommandableVariable(int id, const TypeInfo& type, void* value) override {
        database.ReadValue(id, this, type, value);
    }

    // Runs parallel to names: 10 is a, 20 is b, 30 is c. The spans handed out above view these two
    // vectors, so they are valid only as long as the agent lives.
    const std::vector<int> ids{10, 20, 30};
    const std::vector<std::string> names{"a", "b", "c"};
    CommandableVariableDatabase<Recruit> database;
    std::string told;
    bool willing = true;
    TaskStatus progress = Running;
    // Begins in the middle of a turn, which holds a waiting turn task until a test sets Right.
    TurningState turning = TurningState::TurningToRight;
    int state = 20;
    int height = 0;
    Face side = Face::Right;
};

ENGINE_SUBTYPE(Recruit);

/// A jump whose two phases each play for a set number of asks.
class Jumper : public Component, public ICharacterEnemyPhasedJump {
public:
    void TriggerJumpPrepare() override { told += "prepare;"; }
    void TriggerJumpIn() override { told += "in;"; }
    // The count drops after the comparison, so 2 answers true, true and then false. It goes on
    // below zero, where the answer stays false.
    bool IsPlayingJumpPrepare() override { return preparing-- > 0; }
    bool IsPlayingJumpIn() override { return jumping-- > 0; }

    std::string told;
    int preparing = 2;
    // Longer than the prepare phase, so a second task that waited in spite of waitForAnimation:
    // false would push the tick count past 3.
    int jumping = 5;
};

ENGINE_SUBTYPE(Jumper);

class Commands : public GraphTest {
public:
    Recruit& Run(const std::string& graph) {
        Start(graph, "Recruit");
        return Get<Recruit>("Agent");
    }
};

TEST_F(Commands, EachCommandIsGivenOnceAndAwaited) {
    Recruit& recruit = Run(R"(
tree:
  - CharacterCommandHorizontalMovement: {forward: Left, moveX: 2}
  - CharacterCommandSensorActive: {sensorId: 1, active: true}
  - CharacterCommandStateAction: {stateId: 30}
  - If: [{CharacterCommandStateCondition: {stateId: 30}}, {CharacterCommandCondition: {conditionId: 10}}]
  - CharacterCommandTurning: {faceTo: Left, waitWhileTurning: false}
  - CharacterCommandTurning: {faceTo: Right}
  - CharacterCommandAction: {actionId: 20}
)");
    // Zero means the tree did not end: the second turn task is still waiting, because turning is
    // TurningToRight.
    EXPECT_EQ(TicksToEnd(), 0);
    // Facing Left makes moveX 2 into -2. The first turn does not wait and lets the second follow.
    // "turn Right" stands here once although its task was ticked many times, and no action appears
    // because the sequence has not got that far.
    EXPECT_EQ(recruit.told, "move -2;sensor 1 True;turn Left;turn Right;");
    // Lets the turn task end. Clearing the log first means that a turn ordered again would show up
    // in the last comparison.
    recruit.turning = TurningState::Right;
    recruit.told.clear();
    EXPECT_EQ(TicksToEnd(), 0);
    // Until now the action answered Running and held the tree. The log still has one entry after
    // all those ticks, so the task asks for progress without repeating the command.
    recruit.progress = Success;
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(recruit.told, "action 20;");
}

TEST_F(Commands, ARefusedCommandFailsAndAnUnknownActionIsATaskError) {
    Recruit& stubborn = Run("tree: {Selector: [CharacterCommandAction, CharacterCommandTurning, "
                            "CharacterCommandHorizontalMovement, CharacterCommandSensorActive]}");
    // Has to be set before the first tick. The Selector then tries its four children in turn, each
    // refuses, and the empty log shows that none gave its order first.
    stubborn.willing = false;
    EXPECT_EQ(Tick(), Failure);
    EXPECT_EQ(stubborn.told, "");

    // Announced before the tick that reports it. An Error from the agent is logged with the
    // action's id, yet the tree answers Running on that tick.
    ExpectError("Action ID : 5");
    Run("tree: {CharacterCommandAction: {actionId: 5}}").progress = TaskStatus::Error;
    EXPECT_EQ(Tick(), Running);
}

TEST_F(Commands, ASwitchChoosesByPositionAndOnlyADynamicOneChoosesAgain) {
    for (const bool dynamic : {false, true}) {
        Recruit& recruit = Run(Format("tree:\n  CommandableStateSwitch:\n    dynamic: {0}\n    do: ", dynamic ? "true" : "false") +
                               "[{Wait: 10}, {Wait: 20}, {Wait: 30}]");
        Tick();
        EXPECT_EQ(owner->Activity(), "Wait 20");
        // Id 10 is at position 0. The dynamic switch moves to the first child on its next tick,
        // while the other keeps the child it had already started.
        recruit.state = 10;
        Tick();
        EXPECT_EQ(owner->Activity(), dynamic ? "Wait 10" : "Wait 20");
    }
}

TEST_F(Commands, ASwitchWithNoSuchChildFailsEveryTime) {
    // 40 is not among the ids, so no position is found. The second tick shows that a failed choice
    // leaves nothing behind that would change the next answer.
    Run("tree: {CommandableStateSwitch: [Idle, Idle, Idle]}").state = 40;
    EXPECT_EQ(Tick(), Failure);
    EXPECT_EQ(Tick(), Failure);
    Run("tree: {Vector2CasesSwitch: {enumCase: Zero, do: [Idle, Idle, Idle, Idle]}}");
    EXPECT_EQ(Tick(), Failure);
    EXPECT_EQ(Tick(), Failure);
    // No Recruit is added here, so the switch has no agent to ask and fails. With no children, as
    // in the last case, it answers Optional instead.
    Start("tree: {CommandableStateSwitch: [Idle]}");
    EXPECT_EQ(Tick(), Failure);
    Run("tree: CommandableStateSwitch");
    EXPECT_EQ(Tick(), Optional);
}

TEST_F(Commands, ASwitchPassesOverARunningChildItDoesNotHave) {
    // Index 7 lies beyond the two children. The switch must not use it and chooses afresh: state
    // 20 is at position 1, which is Wait 20.
    Run("tree: {CommandableStateSwitch: {runningIndex: 7, do: [{Wait: 10}, {Wait: 20}]}}");
    EXPECT_EQ(Tick(), Running);
    EXPECT_EQ(owner->Activity(), "Wait 20");
}

TEST_F(Commands, APhasedJumpWaitsForItsPhaseOnlyWhenTold) {
    Start("tree: [CharacterEnemyPhasedJumpTask, {CharacterEnemyPhasedJumpTask: {command: TriggerJumpIn, "
          "waitForAnimation: false}}]",
          "Jumper");
    // Tick 1 triggers and hears true, tick 2 hears true, tick 3 hears false. The second task
    // triggers and ends within tick 3 as it does not wait.
    EXPECT_EQ(TicksToEnd(), 3) << "two asks answer that it plays, the first in the tick of the trigger";
    EXPECT_EQ(Get<Jumper>("Agent").told, "prepare;in;");
}

TEST_F(Commands, VariablesPassBothWaysAndOnlyWithTheirOwnType) {
    Recruit& recruit = Run(R"(
variables: {Height: int, Side: Face}
tree:
  CharacterCommandVariableList:
    - CharacterCommandSetVariableInteger: {variableId: 3, setValue: 1}
    - CharacterCommandGetVariableInteger: {variableId: 3, getValue: $Height}
    - CharacterCommandGetVariable<Face>: {variableId: 4, getValue: $Side}
)");
    // All three run in one tick and in order, so the get reads the 1 that the set has just
    // written. The two texts joined give "1Right".
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(Text("Height") + Text("Side"), "1Right");

    // Variable 3 is registered as int, so asking for a float is refused instead of converted. Id 9
    // is not registered, and a null owner is turned down before any getter could use it.
    EXPECT_THROW(recruit.GetCommandableVariable<float>(3), CastError);
    EXPECT_THROW(recruit.SetCommandableVariable(9, 1), KeyNotFoundError);
    EXPECT_THROW(recruit.database.GetValue<int>(3, nullptr), ArgumentNullError);
}

TEST_F(Commands, InfoTextsUseTheAgentsNamesWhenThereIsOne) {
    // With an agent the ids become names by their position in its lists: 20 gives b. Action 1 is
    // not in the list and gives an empty name. A sensor has no id list, so its id is itself the
    // position and 2 gives c. Without an agent the raw ids are shown.
    const struct {
        const char *task, *withAgent, *without;
    } cases[] = {
        {"CharacterCommandAction: {actionId: 20}", "Command:実行:b", "Command:実行:Action ID = 20)"},
        {"CharacterCommandAction: {actionId: 1}", "Command:実行:", "Command:実行:Action ID = 1)"},
        {"CharacterCommandStateAction: {stateGroupId: 10, stateId: 30}", "Command:ステート変更:a : c",
         "Command:ステート変更:State Group ID = 10 : State ID = 30"},
        {"CharacterCommandSensorActive: {sensorId: 2}", "Command:センサー切換:c(False)", "Command:センサー切換:Sensor ID = 2(False)"},
        {"CharacterCommandSetVariableInteger: {variableId: 3, setValue: 1}", "Command:変数設定:Height = High",
         "Command:変数設定:Variable ID = 3 : Set Value = 1"},
        {"CharacterCommandGetVariableInteger: {variableId: 3, getValue: 2}", "Command:変数取得:Height = ???", "Command:変数取得:3 = 2"},
    };
    for (const auto& [task, withAgent, without] : cases) {
        EXPECT_EQ(InfoOf(task, "Recruit"), withAgent);
        EXPECT_EQ(InfoOf(task), without);
    }
    EXPECT_EQ(ICommandableUtil::GetCommandableConditionName(Run("tree: Idle"), 10), "");
}

TEST(CommandableVariableDatabase, GroupsByTypeAndRefusesDuplicates) {
    // Null accessors are enough here, since this test reads the lists and never a value.
    CommandableVariableDatabase<Recruit> database;
    database.Register<int>(5, "A", nullptr, nullptr);
    database.Register<float>(2, "B", nullptr, nullptr);
    database.Startup();
    // Registering after Startup is allowed, but takes another Startup before the lists are read.
    database.Register<int>(7, "C", nullptr, nullptr);
    database.Startup();
    EXPECT_THAT(database.GetVariableNames(), ElementsAre("A", "C", "B"));
    EXPECT_THAT(database.GetVariableIds(), ElementsAre(5, 7, 2));
    // Types keep the order of registration, 5, 2, 7, while names and ids are grouped by type as 5,
    // 7, 2. One index therefore does not serve both kinds of list.
    EXPECT_THAT(database.GetVariableTypes(), ElementsAre(&TypeOf<int>(), &TypeOf<float>(), &TypeOf<int>()));
    EXPECT_THAT(database.GetVariableIdsByType(TypeOf<int>()), ElementsAre(5, 7));
    EXPECT_THROW(database.GetVariableNamesByType(TypeOf<bool>()), KeyNotFoundError);
    // Variable 5 exists but was registered without named values, and that throws just as an
    // unknown key does.
    EXPECT_THROW(database.GetEnumValueOverrides(5), KeyNotFoundError);

    EXPECT_THROW(database.Register<int>(5, "D", nullptr, nullptr), ArgumentError);
    EXPECT_THROW(database.Register<int>(8, "A", nullptr, nullptr), ArgumentError);
    // Ids and names must each be unique. Equal lengths after a rebuild show that a refused
    // registration did not leave its name or its id behind.
    database.Startup();
    EXPECT_EQ(database.GetVariableNames().size(), database.GetVariableIds().size());
}

}  // namespace
