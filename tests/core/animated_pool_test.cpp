/*
 * Runs a pooled copy whose animator goes from `burst` to `done`, where SimplePoolableObject gives
 * it back to the pool. `Spawn` takes a copy from the shared pool, and the tests then move time on
 * to check its return, the queries about current and next states, and the guarded setting of a
 * parameter.
 */
#include "core/framework/framework_helpers.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "support/game_test.hpp"
#include "util/components/animator_util.hpp"

namespace kelbot {
namespace {

class AnimatedPoolTest : public GameTest {
protected:
    AnimatedPoolTest() {
        AddFile("Puff.animator.yaml", R"(
parameters: {Loud: bool}
states:
  burst: {length: 0.5, on: {end: [done, 0.2]}}
  done: {}
)");
        AddFile("Puff.template.yaml", R"(
components:
  - PoolableObject
  - Animator: {controller: !asset Puff}
  - SimplePoolableObject: {animator: ., diisableConditonStateName: done}
)");
    }

    static SceneObject& Spawn() {
        auto& puff = *SharedObjectPoolByPrefab::GetGlobal(Resources::LoadTemplate("Puff"))->GetPooledSceneObject();
        // Until this event the copy counts as idle, and the pool could hand it out again.
        puff.RequireComponent<PoolableObject>().TriggerSpawnEvent();
        return puff;
    }
};

TEST_F(AnimatedPoolTest, AOneShotReturnsAtItsLastStateAndPlaysAgainFromTheStart) {
    SceneObject& puff = Spawn();
    EXPECT_TRUE(Until([&] { return !puff.ActiveSelf(); }, 1));
    EXPECT_EQ(&Spawn(), &puff);
    // Still active after 0.4 of the 0.5 long `burst`, so the second life began at the first state
    // and not in `done`.
    Wait(0.4);
    EXPECT_TRUE(puff.ActiveSelf());
}

TEST_F(AnimatedPoolTest, StateQueriesTellCurrentFromNext) {
    using namespace AnimatorUtil;
    const auto& animator = Spawn().RequireComponent<Animator>();
    Wait(0.25);
    EXPECT_TRUE(IsPlayingAndNotPassedNormalizedTime(animator, 0.6f, "burst"));
    EXPECT_FALSE(IsPassedNormalizedTimeOrNotPlaying(animator, 0.6f, "burst"));
    EXPECT_TRUE(IsPassedNormalizedTimeOrNotPlaying(animator, 0.6f, "done"));
    EXPECT_FALSE(IsPlayingCurrentOrNextState(animator, "done"));

    Wait(0.35);
    // At 0.6 `burst` has ended but the blend of 0.2 is under way, so `done` is the next state and
    // not yet the current one.
    EXPECT_FALSE(IsPlayingCurrentStateAny(animator, {"done", "other"}));
    EXPECT_TRUE(IsPlayingCurrentOrNextStateAny(animator, std::array{Animator::Hash("done")}));
}

TEST_F(AnimatedPoolTest, AParameterIsSetOnlyWhenListed) {
    auto& animator = Spawn().RequireComponent<Animator>();
    EXPECT_FALSE(ExtensionMethods::HasParameterOfType(animator, "Loud", AnimatorParameterType::Float));
    QFAnimator::UpdateAnimatorBool(animator, "Loud", true, {"Other"});
    EXPECT_FALSE(animator.GetBool("Loud"));
    QFAnimator::UpdateAnimatorBool(animator, "Loud", true, {"Loud"});
    EXPECT_TRUE(animator.GetBool("Loud"));
}

}  // namespace
}  // namespace kelbot
