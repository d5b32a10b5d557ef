/*
 * Runs state machines with callbacks that append to a shared trace, so one string comparison
 * checks both which callbacks ran and in what order. The cases cover plain, timed, split-tick and
 * string-keyed owners, and a machine with its own idea of equal states. Owners begin in the first
 * Id even without Start().
 */
#include <gmock/gmock.h>

#include "core/state_machine/state_machine_string.hpp"
#include "util/prelude.hpp"

namespace kelbot {
namespace {

using StateMachineOwnerUtil::AddState;

enum class Id { A, B, C };

class StateMachineTest : public testing::Test {
protected:
    // The callback keeps a pointer to the fixture, so it must not outlive the test.
    StateCallback Note(std::string text) {
        return [this, text] { trace += text + " "; };
    }

    std::string trace;
};

TEST_F(StateMachineTest, StartsAndChangesInOrder) {
    StateMachineOwner<Id> owner;
    AddState(owner, Id::A, Note("+A"), Note("A"), [&] {
        // The ids are switched before the exit callback runs: while A is being left, B is already
        // current.
        EXPECT_TRUE(owner.IsCurrentState(Id::B) && owner.IsPreviousState(Id::A));
        trace += "-A ";
    });
    AddState(owner, Id::B, Note("+B"), nullptr, Note("-B"));

    // False skips the enter callback, which is why the trace begins with "A" and not "+A".
    owner.Start(Id::A, false);
    owner.Execute();
    owner.ChangeState(Id::B);
    // A change to the current state runs no callbacks.
    owner.ChangeState(Id::B);
    owner.Execute();
    EXPECT_EQ(owner.GetPreviousStateID(), Id::A);
    // Start() enters A without leaving B, so the trace has no "-B".
    owner.Start(Id::A, true);
    EXPECT_EQ(trace, "A -A +B +A ");

    EXPECT_THROW(AddState(owner, Id::A, nullptr, nullptr, nullptr), ArgumentError);
    EXPECT_THROW(owner.Start(Id::C, true), KeyNotFoundError);
}

TEST_F(StateMachineTest, ANestedChangeFinishesBeforeTheOuterOneEntersItsTarget) {
    StateMachineOwner<Id> owner;
    AddState(owner, Id::A, nullptr, nullptr, [&] { owner.ChangeState(Id::C); });
    AddState(owner, Id::B, Note("+B"), nullptr, Note("-B"));
    AddState(owner, Id::C, Note("+C"), nullptr, nullptr);
    // B becomes current and A's exit runs, which changes to C: "-B +C". Then the outer change goes
    // on and enters B, giving "+B" last although C stays current.
    owner.ChangeState(Id::B);
    EXPECT_EQ(trace, "-B +C +B ");
    EXPECT_EQ(owner.GetCurrentStateID(), Id::C);
}

TEST_F(StateMachineTest, TimeInAStateIsCountedAfterEachTick) {
    StateMachineOwnerWithFixedTimeEllapsed<Id> owner;
    std::vector<float> seen;
    AddState(owner, Id::A, nullptr, [&] { seen.push_back(owner.StateTimeEllapsed()); }, nullptr);
    AddState(owner, Id::B, nullptr, [&] { owner.ChangeState(Id::A); }, nullptr);

    owner.Execute();
    owner.Execute();
    // Changing to the same state sets the clock back to 0, hence the third value.
    owner.ChangeState(Id::A);
    owner.Execute();
    owner.ChangeState(Id::B);
    // B's tick changes to A, which resets the clock, and the step of 0.02 is added after that
    // tick. A therefore sees 0.02 at its first tick.
    owner.Execute();
    owner.Execute();
    EXPECT_THAT(seen, testing::ElementsAre(0, 0.02f, 0, 0.02f));
}

TEST_F(StateMachineTest, EachKindOfOwnerRoutesItsTicks) {
    StateMachineOwnerUpdateFixedUpdate<Id> fixed;
    AddState(fixed, Id::A, nullptr, Note("update"), Note("fixed"), nullptr);
    fixed.FixedUpdate();
    fixed.Update();

    struct Counter {
        void Count() { ++count; }
        int count = 0;
    } counter;
    StateMachineOwnerUpdateLateUpdate<Id> late;
    // This form takes an object and member functions; the third one is the late tick.
    AddState(late, Id::A, &counter, nullptr, nullptr, &Counter::Count, nullptr);
    late.Update();
    EXPECT_EQ(counter.count, 0);
    late.LateUpdate();
    EXPECT_EQ(counter.count, 1);

    StateMachineStringOwner pages;
    AddState(pages, "log", nullptr, nullptr, Note("-log"));
    AddState(pages, "fps", Note("+fps"), Note("fps"), nullptr);
    pages.Start("log", true);
    pages.ChangeState("fps");
    pages.Execute();
    EXPECT_TRUE(StateMachineOwnerUtil::IsState(pages, "fps"));
    EXPECT_EQ(trace, "fixed update -log +fps fps ");
}

TEST_F(StateMachineTest, TheMachineDecidesWhichStatesAreEqual) {
    struct AllAlike : StateMachine<Id> {
        bool StateEquals(Id, Id) const override { return true; }
    };
    StateMachineOwner<Id, AllAlike> owner(std::make_unique<AllAlike>());
    // B counts as equal to the current A, so the change is ignored.
    owner.ChangeState(Id::B);
    EXPECT_EQ(owner.GetCurrentStateID(), Id::A);
    EXPECT_TRUE(owner.IsCurrentState(Id::C));
}

}  // namespace
}  // namespace kelbot
