/*
 * Checks the two event buses by the order in which hearers write into a shared trace, then a
 * tutorial message's log line and the state machine's change events. A hearer joins both buses
 * when made; `Send` uses the message bus, `Raise` the framework one, and both return the trace and
 * empty it. The buses differ when hearers come or go during a delivery: messages pass over those
 * who left, while framework events walk the list as it stands.
 */
#include "core/contracts/life_gauge_messages.hpp"
#include "core/contracts/tutorial_event_message.hpp"
#include "core/events/framework_events.hpp"
#include "core/events/subscriber_list.hpp"
#include "core/state_machine/qf_state_machine.hpp"
#include "support/game_test.hpp"

namespace kelbot {
namespace {

struct Ping {
    int value = 0;
};

/// Hears `Ping` on both buses, notes it, and then does `reaction` once.
struct Hearer : IEventMessageSubscriber<Ping>, QFEventListener<Ping> {
    Hearer(std::string name, std::string& trace) : name(std::move(name)), trace(trace) { Join(); }

    void Join() {
        EventMessageUtil::StartEventMessageSubscribe<Ping>(this);
        EventRegister::QFEventStartListening<Ping>(this);
    }
    void Leave() {
        EventMessageUtil::EndEventMessageSubscribe<Ping>(this);
        EventRegister::QFEventStopListening<Ping>(this);
    }
    void OnQFEvent(Ping ping) override { OnEvent(ping); }
    void OnEvent(Ping ping) override {
        trace += name + std::to_string(ping.value);
        // The reaction is cleared before it runs, so a nested delivery that reaches this hearer
        // does not start it again.
        if (const auto once = std::exchange(reaction, nullptr)) once();
    }

    std::string name;
    std::string& trace;
    std::function<void()> reaction;
};

class BusTest : public GameTest {
protected:
    std::string Send(int value) {
        EventMessageManager::Send(Ping{value});
        return std::exchange(trace, "");
    }
    std::string Raise(int value) {
        QFEventManager::TriggerEvent(Ping{value});
        return std::exchange(trace, "");
    }

    std::string trace;
    // They join in this order, and `trace` has to stand before them because they keep a reference
    // to it.
    Hearer a{"a", trace}, b{"b", trace}, c{"c", trace};
};

TEST_F(BusTest, BothDeliverOnceEachInOrderOfJoining) {
    b.Join();
    a.Leave();
    a.Leave();
    a.Join();
    EXPECT_EQ(Send(1), "b1c1a1");
    EXPECT_EQ(Raise(2), "b2c2a2");
}

TEST_F(BusTest, BothForgetWhoeverIsDestroyedAndEveryoneWhenTheRunEnds) {
    auto d = std::make_unique<Hearer>("d", trace);
    a.reaction = [&] { d.reset(); };
    EXPECT_EQ(Send(1), "a1b1c1");
    EXPECT_EQ(Raise(2), "a2b2c2");

    Restart();
    b.Join();
    EXPECT_EQ(Send(3), "b3");
    EXPECT_EQ(Raise(4), "b4");
}

TEST_F(BusTest, TheTotalCountsEverySubscriptionOfBothBuses) {
    const int total = SubscriberList::TotalCount();
    auto d = std::make_unique<Hearer>("d", trace);
    EXPECT_EQ(SubscriberList::TotalCount(), total + 2);
    // Leaving in the middle of a delivery leaves a gap in the list until it ends.
    a.reaction = [&] {
        d.reset();
        EventMessageUtil::EndEventMessageSubscribe<Ping>(&b);
    };
    Send(1);
    // `d` takes both of its subscriptions with it and `b` gives up one, which leaves one fewer
    // than before `d` was made.
    EXPECT_EQ(SubscriberList::TotalCount(), total - 1);
    // A new run has new lists, with none of the three in them.
    Restart();
    EXPECT_EQ(SubscriberList::TotalCount(), total - 6);
}

TEST_F(BusTest, AMessageSkipsWhoeverLeftAndNotWhoeverFollowsThem) {
    a.reaction = [&] { a.Leave(); };
    b.reaction = [&] {
        c.Leave();
        a.Join();
    };
    EXPECT_EQ(Send(1), "a1b1");
    EXPECT_EQ(Send(2), "b2a2");
}

TEST_F(BusTest, ANestedMessageIsDeliveredFirst) {
    a.reaction = [&] {
        b.Leave();
        EventMessageManager::Send(Ping{2});
    };
    EXPECT_EQ(Send(1), "a1a2c2c1");
}

TEST_F(BusTest, AnErrorEndsTheDeliveryAndLeavesTheBusWorking) {
    b.reaction = [&] {
        a.Leave();
        throw Error("refused");
    };
    EXPECT_THROW(Send(1), Error);
    // The exception left `Send` before the trace was emptied, so "a1b1" from the first message
    // still stands in front.
    EXPECT_EQ(Send(2), "a1b1b2c2");
    EXPECT_EQ(EventMessageManager::SubscriberCount<Ping>(), 2);
}

TEST_F(BusTest, AFrameworkEventWalksTheLiveList) {
    a.reaction = [&] { a.Leave(); };
    // With `a` gone from place 0, `b` moves into it while the walk goes on to place 1, so `b` is
    // passed over.
    EXPECT_EQ(Raise(1), "a1c1");
    b.reaction = [&] { a.Join(); };
    EXPECT_EQ(Raise(2), "b2c2a2");
}

TEST_F(BusTest, ATutorialMessageIsLoggedWithBothItsNames) {
    TutorialEventMessage::Trigger(TutorialEventID::DestroyEnemy);
    EXPECT_EQ(Logged("TutorialEventMessage:DestroyEnemy(destroy)"), 1);
}

TEST_F(BusTest, TheFrameworkMachineAnnouncesRealChangesWhenAsked) {
    using Change = QFStateChangeEvent<LifeGaugeTag>;
    struct Watcher : QFEventListener<Change> {
        void OnQFEvent(Change change) override { seen += Format("{0}>{1} ", change.PreviousState, change.NewState); }
        std::string seen;
    } watcher;
    QFEventManager::AddListener<Change>(&watcher);

    QFStateMachine<LifeGaugeTag> machine(nullptr, false);
    machine.ChangeState(LifeGaugeTag::Boss);
    machine.SetTriggerEvents(true);
    machine.ChangeState(LifeGaugeTag::Mob);
    machine.ChangeState(LifeGaugeTag::Mob);
    machine.RestorePreviousState();
    // The first change comes before events are switched on, and the second change to Mob is no
    // change. Restoring does not make Mob the previous state, so the last event names Boss twice.
    EXPECT_EQ(watcher.seen, "Boss>Mob Boss>Boss ");
}

}  // namespace
}  // namespace kelbot
