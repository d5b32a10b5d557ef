/*
 * Loads particle systems from text, moves time on and checks counts and states at moments worked
 * out from delay, duration, rate and lifetime. A system's state may or may not take in its
 * children, which one of the tests tells apart.
 */
#include "engine/render/particle_system.hpp"

#include "support/game_test.hpp"

namespace engine {
namespace {

using ParticleSystemTest = GameTest;

TEST_F(ParticleSystemTest, IsAliveFromPlayUntilTheLastParticleOfAnyChildDies) {
    Load(R"(
- name: Puff
  components: [ParticleSystem: {playOnEnable: false, delay: 0.2, duration: 0.1, burst: 5, lifetime: [0.5, 0.5]}]
  children: [components: [ParticleSystem: {playOnEnable: false, duration: 0.1, burst: 1, lifetime: [2, 2]}]]
)");
    ParticleSystem& puff = Get<ParticleSystem>("Puff");
    // Compared at the end: playing particles must not draw from the shared random sequence.
    const Random::State random = Random::GetState();
    for (int play = 0; play < 2; ++play) {
        EXPECT_FALSE(puff.IsAlive());
        puff.Play();
        // At 0.1 s the delay of 0.2 is still running: alive, but without a particle. At 0.4 s the
        // burst of 5 is out.
        Wait(0.1f);
        EXPECT_TRUE(puff.IsAlive(false));
        EXPECT_EQ(puff.ParticleCount(), 0);
        Wait(0.3f);
        EXPECT_EQ(puff.ParticleCount(), 5);
        // At 1.4 s the system's own particles, gone since 0.7, are over, but the child's lives
        // until 2 s. The next wait passes that, so the second round starts from nothing.
        Wait(1);
        EXPECT_FALSE(puff.IsAlive(false));
        EXPECT_TRUE(puff.IsAlive());
        Wait(1);
    }
    EXPECT_EQ(Random::GetState(), random);
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateUntilStoppedAndDeactivatingClearsIt) {
    Load("- {name: Smoke, components: [ParticleSystem: {looping: true, prewarm: true, rate: 10, lifetime: [2, 2]}]}");
    ParticleSystem& smoke = Get<ParticleSystem>("Smoke");
    Frames(1);
    // Prewarmed, the loop starts as if it had run before: 10 a second for 2 seconds each makes 20.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    smoke.Stop();
    // Once stopped, a second without births leaves the younger half, about 10. The pause then
    // holds that number for 5 seconds.
    Wait(1);
    smoke.Pause();
    Wait(5);
    EXPECT_TRUE(smoke.IsPaused());
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    smoke.Play();
    // Play lifts the pause but does not undo the stop: what is left has at most 1 s to live, and
    // after 1.1 s the system counts as stopped.
    Wait(1.1f);
    EXPECT_TRUE(smoke.IsStopped());

    smoke.Play();
    Wait(1);
    Find("Smoke").SetActive(false);
    EXPECT_FALSE(smoke.IsAlive());
}

}  // namespace
}  // namespace engine
