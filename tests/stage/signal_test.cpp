/*
 * Checks signals that travel over numbered channels, and conditions that are evaluated on demand
 * or watched. In the signal tests, senders A and B feed a gate object on channels 1 and 2, the
 * gate answers on channel 9, and a small listener writes down each change it hears as a digit. The
 * condition tests use a flag that counts how often it is asked. Gates and watchers act in their
 * frame update, so frames have to pass between a change and the check of its effect.
 */
#include "stage/conditions/conditional_events.hpp"
#include "stage/signals/signal_event_manager.hpp"
#include "stage/signals/signal_logic.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

struct Ear : Component, ISignalEventReceiveListener {
    void OnSignalReceived(Signal signal) override { heard += SignalUtil::ToBool(signal) ? "1" : "0"; }
    std::string heard;
};
ENGINE_SUBTYPE(Ear);

struct Signals : GameTest {
    /// Senders A and B on channels 1 and 2, and an ear on channel 9.
    void Wire(const std::string& gate) {
        // The gate text is appended as the last component of its object. A caller can therefore
        // add a second component by continuing the list with the same indentation.
        Load(R"(
- {name: A, components: [SignalEventSender: {_channel: 1}]}
- {name: B, components: [SignalEventSender: {_channel: 2}]}
- {name: Ear, components: [SignalEventReceiver: {_channel: 9}, Ear]}
- name: Gate
  components:
    - SignalEventReceiver: {_channel: 1}
    - SignalEventReceiver: {_channel: 2}
    - SignalEventSender: {_channel: 9}
    - )" + gate);
        Frames();
    }
    void Send(const char* sender, bool active) {
        Get<SignalEventSender>(sender).TriggerSignal(SignalUtil::ToSignal(active));
    }
    // Reading also clears the record, so each check sees only what came since the one before.
    std::string Heard() { return std::exchange(Get<Ear>("Ear").heard, ""); }
};

TEST_F(Signals, AChannelIsActiveWhileAnySenderIsAndListenersHearOnlyChanges) {
    // The gate matters little here, as all parties are moved to channel 7, away from the channels
    // it uses.
    Wire("SignalLogicMemory");
    Get<SignalEventSender>("A").SetChannel(7);
    Get<SignalEventSender>("B").SetChannel(7);
    Get<SignalEventReceiver>("Ear").SetChannel(7);
    Send("A", false);
    Send("A", true);
    Send("A", true);
    Send("B", true);
    // B still holds the channel, so the release by A changes nothing. Of five calls only the first
    // active one is heard, and the 0 follows when B lets go as well.
    Send("A", false);
    EXPECT_EQ(Heard(), "1");
    Send("B", false);
    EXPECT_EQ(Heard(), "0");

    Send("A", true);
    DestroyImmediate(Find("A"));
    Send("B", false);
    EXPECT_EQ(SignalEventManager::Instance()->GetSignal(7), Signal::Active) << "a vanished sender holds its channel";
    SignalEventManager::Instance()->ResetSignalDatabase();
    EXPECT_EQ(SignalEventManager::Instance()->GetSignal(7), Signal::Inactive);
}

TEST_F(Signals, TheAndGateAnswersInTheNextFrame) {
    // A plain dot picks the first receiver on the gate, channel 1, and the index [1] picks the
    // second, channel 2.
    Wire(R"(SignalLogicAnd: {inputA: ., inputB: ".:SignalEventReceiver[1]", output: .})");
    Send("A", true);
    Frames();
    Send("B", true);
    EXPECT_EQ(Heard(), "");
    Frames();
    EXPECT_EQ(Heard(), "1");
    Send("A", false);
    Frames();
    EXPECT_EQ(Heard(), "0");
}

TEST_F(Signals, TheBufferHoldsAndARiseDoesNotCancelTheHold) {
    Wire("SignalLogicBuffer: {input: ., output: ., autoRename: true}");
    Send("A", true);
    Send("A", false);
    Wait(2);
    // The input is active again and stays so, yet the output still falls between 4.9 and 5.1 s
    // after the start. No second 1 is heard, because the output had not dropped in between.
    Send("A", true);
    Wait(2.9);
    EXPECT_EQ(Heard(), "1");
    Wait(0.2);
    EXPECT_EQ(Heard(), "0");
    // The new name is made from the input and output channels. Renaming again finds nothing to
    // change and returns false, and the lookup by the new name confirms the first result.
    EXPECT_TRUE(Get<SignalLogicBuffer>("Gate").Rename());
    EXPECT_FALSE(Get<SignalLogicBuffer>("SignalLogicBuffer (1 -> 9)").Rename());
}

TEST_F(Signals, TheFilterAndTheMemoryAnswerToCode) {
    Wire("SignalLogicFilter: {output: ., filterTime: 1}\n    - SignalLogicMemory: {output: .}");
    auto& filter = Get<SignalLogicFilter>("Gate");
    // The handlers are called directly, since neither component has an input wired. The quick
    // return to Inactive does not swallow the pulse: both changes arrive, in order.
    filter.OnSignalChanged(Signal::Active);
    filter.OnSignalChanged(Signal::Inactive);
    Wait(1.1);
    EXPECT_EQ(Heard(), "10");

    auto& memory = Get<SignalLogicMemory>("Gate");
    memory.OnSignalChangedInputChannel(Signal::Active);
    EXPECT_EQ(Heard(), "");
    // The input alone sent nothing. These three calls together give a single 1 and no 0.
    memory.OnSignalChangedResetChannel(Signal::Active);
    memory.OnSignalChangedInputChannel(Signal::Inactive);
    memory.OnSignalChangedResetChannel(Signal::Active);
    EXPECT_EQ(Heard(), "1");
}

struct Flag : ConditionBase {
    bool Check() override {
        ++checks;
        return value;
    }
    bool value = true;
    int checks = 0;
};
ENGINE_SUBTYPE(Flag);

using Conditions = GameTest;

TEST_F(Conditions, ListsStopAtTheFirstDecidingAnswer) {
    Load("- {name: L, components: [ConditionsList: {conditions: [., '.:Flag[1]']}, Flag, Flag]}");
    auto& list = Get<ConditionsList>("L");
    const auto flags = Find("L").GetComponents<Flag>();
    // Entry 0 is set by hand, so that it is the first flag whatever the dot in the scene text
    // resolved to.
    list.conditions[0] = flags[0];
    flags[0]->value = false;
    EXPECT_FALSE(list.Check());
    // By default all conditions must hold, so the first false settles the answer and the second
    // flag is not asked. With TrueForAny that second flag makes it true, and an empty list then
    // has nothing that could.
    EXPECT_EQ(flags[1]->checks, 0);
    list.operation = ConditionsList::Operation::TrueForAny;
    EXPECT_TRUE(list.Check());
    list.conditions.clear();
    EXPECT_FALSE(list.Check());
}

TEST_F(Conditions, WatchersActOnChangesOfTheResult) {
    Load(R"(
- {name: Flag, components: [Flag]}
- {name: Lamp, components: [Flag]}
- name: W
  components:
    - EventActionList_Legacy:
        {conditions: [Flag], checkEveryUpdate: true, eventActionsOnFalse: {target: Lamp, call: SetActive, with: false}}
    - ConditionalEventOwner: {conditions: [Flag], checkEveryUpdate: true}
    - ConditionalComponentEnabler: {conditions: [Flag], checkEveryUpdate: true, behaviour: Lamp})");
    std::string legacy, owner;
    Get<EventActionList_Legacy>("W").onTrue.Add([&] { legacy += "T"; });
    Get<EventActionList_Legacy>("W").onFalse.Add([&] { legacy += "F"; });
    Get<ConditionalEventOwner>("W").onTriggerTrue.Add([&] { owner += "T"; });
    Get<ConditionalEventOwner>("W").onTriggerFalse.Add([&] { owner += "F"; });
    Get<ConditionalEventOwner>("W").onExecuteTrue.Add([&] { owner += "t"; });
    for (const bool value : {true, true, false, false, true}) {
        Get<Flag>("Flag").value = value;
        Frames();
        EXPECT_EQ(Get<Flag>("Lamp").Enabled(), value);
    }
    // For the values 1, 1, 0, 0, 1 the older list reports only changes, so the true at the start
    // is silent. The owner does report that first true, and adds a small t in every frame where
    // the result is true: Tt, t, F, nothing, Tt.
    EXPECT_EQ(legacy, "FT");
    EXPECT_EQ(owner, "TttFTt");
    // Only the false event acts on the lamp object, so it stays inactive after the last true,
    // although its component has been enabled again.
    EXPECT_FALSE(Find("Lamp").ActiveSelf());
}

}  // namespace
}  // namespace kelbot
