/*
 * Plays states of a small Animator controller through the motion tasks and checks on which tick
 * each task ends and with what status. The controller has an empty state, a state one second long,
 * and one that leaves for the empty state after 0.1. The tests count in ticks of 0.02 seconds, so
 * changing the step changes the expected numbers.
 */
#include "engine/animation/animator.hpp"
#include "support/graph_test.hpp"

using namespace engine;
using enum TaskStatus;

namespace {

class MotionTasks : public GraphTest {
public:
    Animator& Run(const std::string& tree) {
        Start("variables: {T: float}\ntree: " + tree,
              "{Animator: {controller: {states: {empty: {}, long: {length: 1}, brief: {length: 1, on: {after 0.1: empty}}}}}}");
        return Get<Animator>("Agent");
    }
};

TEST_F(MotionTasks, PlayingEndsWhenItShould) {
    const struct {
        const char* tree;
        int ticks;
        TaskStatus status;
    } cases[] = {
        {"{MotionPlayAnimationEx: {stateName: long}}", 1, Success},
        {"{MotionPlayAnimationEx: {waitUntilFinish: true}}", 1, Success},
        {"{MotionPlayAnimationEx: {stateName: long, transitTime: 0.1}}", 6, Success},
        {"{MotionPlayAnimationEx: {stateName: long, speed: 2, waitUntilFinish: true}}", 26, Success},
        {"{MotionPlayAnimationEx: {stateName: brief, waitUntilFinish: true}}", 7, Success},
        {"{MotionPlayAnimationEx: {stateName: long, waitUntilFinish: true, returnFailureWhileNotFinish: true}}", 1, Failure},
        {"[{MotionPlayAnimationSimple: {stateName: long}}, {MotionWaitForStateNormalizedTime: {stateName: long}}]", 1, Failure},
        {"[{MotionPlayAnimationSimple: {stateName: long, updateImmediate: true}},"
         " {MotionWaitForStateNormalizedTime: {stateName: long}}]", 51, Success},
    };
    for (const auto& [tree, ticks, status] : cases) {
        Run(tree);
        // The waits are their length in ticks plus one. A 0.1 second transit is 5 ticks and ends
        // on the 6th; one second at speed 2 is 25 and ends on the 26th; at normal speed it is 50
        // and ends on the 51st.
        EXPECT_EQ(TicksToEnd(), ticks) << tree;
        EXPECT_EQ(owner->RootStatus(), status) << tree;
    }
}

TEST_F(MotionTasks, LeavingAnEmptyStateNeedsNoFade) {
    Animator& animator = Run("{MotionPlayAnimationEx: {stateName: long, transitTime: 0.5}}");
    Tick();
    Tick();
    // A real fade of 0.5 seconds would last 25 ticks, but after two the state is already current.
    EXPECT_TRUE(animator.CurrentState().IsName("long"));
}

TEST_F(MotionTasks, ExactlyOneIsReachedButNotPassed) {
    // One second brings the state to a normalized time of exactly 1. The wait accepts that, while
    // the passed condition needs more and holds only after another 0.01. Everything runs in one
    // tick, so no other time is added in between.
    Run(R"(
  - MotionPlayAnimationSimple: {stateName: long}
  - MotionUpdate: {deltaTime: 1}
  - MotionGetNormalizedTime: {saveAs: $T}
  - MotionIsPlaying: {stateName: long}
  - MotionWaitForStateNormalizedTime: {stateName: long}
  - Not: {MotionIsNormalizedTimePassed: {stateName: long}}
  - MotionUpdate: {deltaTime: 0.01}
  - MotionIsNormalizedTimePassed: {stateName: long}
)");
    EXPECT_EQ(Tick(), Success);
    EXPECT_EQ(Text("T"), "1");
}

TEST_F(MotionTasks, AFadeUnderWayIsNotRestarted) {
    Animator& animator = Run("[{MotionPlayAnimationSimple: {stateName: long, updateImmediate: true}}]");
    // The fade begins before the task first runs. Two ticks later the next state stands at 2 x
    // 0.02 = 0.04, so the task has left the running fade alone.
    animator.CrossFadeSeconds("long", 1);
    Tick();
    Tick();
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(animator.NextState().normalizedTime, 0.04f, 1e-4);
}

}  // namespace
