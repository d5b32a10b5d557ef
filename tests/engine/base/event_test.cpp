/*
 * Covers Event with receivers that are added twice, removed, destroyed or added during a raise,
 * and the engine's handling of dead references and of state kept per run. Receiver sums what it
 * hears, so a sum tells which listeners were called and how often.
 */
#include "support/game_test.hpp"

namespace engine {
namespace {

using Events = GameTest;

struct Receiver : Object {
    void Hear(int value) { sum += value; }
    void HearTwice(int value) { sum += 2 * value; }
    int sum = 0;
};

TEST_F(Events, RemoveByReceiverAndMethodTakesOneListener) {
    Event<int> event;
    Receiver a, b;
    event.Add(&a, &Receiver::Hear);
    event.Add(&a, &Receiver::Hear);
    event.Add(&a, &Receiver::HearTwice);
    event.Add(&b, &Receiver::Hear);
    // Of the two equal Hear entries one goes. What is left for a is 1 + 2 = 3; had both gone it
    // would be 2.
    event.Remove(&a, &Receiver::Hear);
    event(1);
    EXPECT_EQ(a.sum, 3);
    EXPECT_EQ(b.sum, 1);
}

TEST_F(Events, ARaiseSeesTheListenersAsTheyStoodButNotTheDead) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Receiver>();
    Receiver removed, added;
    // The first listener does everything that could upset a raise in progress: it empties the
    // event, adds to it, destroys a later receiver and the event itself, and throws. The raise
    // must still reach 'removed', skip 'doomed' and leave out 'added'.
    event->Add([&](int) {
        event->Clear();
        event->Add(&added, &Receiver::Hear);
        doomed.reset();
        event.reset();
        throw Error("listener fault");
    });
    event->Add(doomed.get(), &Receiver::Hear);
    event->Add(&removed, &Receiver::Hear);
    ExpectError("listener fault");
    (*event)(1);
    EXPECT_EQ(removed.sum, 1);
    EXPECT_EQ(added.sum, 0);
}

TEST_F(Events, AReusedSlotDoesNotReviveAReference) {
    // The temporary owner dies at the end of this line, so the reference is dead before 'next' is
    // made, perhaps in the same slot.
    Ref<Receiver> old = std::make_unique<Receiver>().get();
    Receiver next;
    EXPECT_FALSE(old);
    EXPECT_EQ(old, Ref<Receiver>());
}

TEST_F(Events, RunStateLastsOneRun) {
    static RunState<int> count;
    *count = 4;
    Restart();
    // Restart begins a new run, in which even a static RunState is back at int's 0.
    EXPECT_EQ(*count, 0);
}

}  // namespace
}  // namespace engine
