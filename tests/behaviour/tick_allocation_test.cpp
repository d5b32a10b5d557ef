/*
 * Replaces the global allocation functions with counting ones and uses them to check that ticking
 * a character's graph allocates nothing. A test takes a graph away from its own ticker, steps the
 * world, and then ticks the graph itself with counting switched on. Each test also checks that the
 * character really did something, since an idle graph would pass too easily.
 */
#include <cstdlib>
#include <new>

#include "character/actor/graph_tickers.hpp"
#include "engine/input/input.hpp"
#include "enemy/enemy_test.hpp"
#include "enemy/zude/character_enemy_zude.hpp"
#include "player/robot_test.hpp"

namespace {

/// Allocations made while `counting` is set, on this thread.
thread_local bool counting = false;
// Nothing resets this when counting is switched on or off, so whoever measures has to zero it.
thread_local std::size_t counted = 0;

// Uses malloc because calling new in here would come back to this function. A size of 0 becomes 1,
// since malloc(0) may return null and that would look like running out of memory.
void* Allocate(std::size_t size) noexcept {
    if (counting) ++counted;
    return std::malloc(size ? size : 1);
}

// The throwing forms of new must not return null, so a failed allocation becomes bad_alloc here.
void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form that pairs with free, so that a checked build sees no mismatch.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace kelbot {
namespace {

/// Ticks the graphs of the real characters by hand, counting what each tick allocates.
class TickAllocations : public EnemyTest {
protected:
    /// Takes the character's graph away from its ticker, which would tick it inside the step.
    void TickByHand(const std::string& character) {
        Get<CharacterGraphTicker>(character).executeOnEarlyFixedUpdate = false;
        // Kept as a Ref so that Run can notice an owner that has gone.
        owners.push_back(&Get<GraphOwner>(character));
    }

    /// Steps the world, ticking the graphs after each step. Returns what the ticks allocated.
    std::size_t Run(int steps) {
        std::size_t made = 0;
        for (int i = 0; i < steps; ++i) {
            // Stepped before counting is set, so what physics and the other components allocate is
            // left out of the sum.
            Steps();
            for (const Ref<GraphOwner>& owner : owners) {
                // A stopped graph allocates nothing and would pass unnoticed, so it is reported as
                // a failure. The loop still goes on to the other graphs.
                if (!owner || !owner->IsRunning()) {
                    ADD_FAILURE() << "a graph stopped running";
                    continue;
                }
                counted = 0;
                counting = true;
                owner->UpdateBehaviour();
                counting = false;
                made += counted;
            }
        }
        return made;
    }

    std::vector<Ref<GraphOwner>> owners;
};

TEST_F(TickAllocations, TheCounterCounts) {
    // Shows that the replaced operators are in use; without this the zeros below would prove
    // nothing. Counting ends before the EXPECT, whose own allocations must not be included.
    counting = true;
    const auto made = std::make_unique<int>(1);
    counting = false;
    EXPECT_EQ(std::exchange(counted, 0), 1u);
}

TEST_F(TickAllocations, TheRobotFollowingTheHeroAllocatesNothing) {
    Load("extends: RobotCourse\nset: {Start/position: [56, 0.05]}");
    Get<GameMainUI>("Display").SetUpdateFlag(true);
    // The robot is not there right after loading, and its ticker can only be reached once it is.
    ASSERT_TRUE(Until([] { return FindObject("Davoz") != nullptr; }));
    TickByHand("Davoz");
    EXPECT_EQ(Run(50), 0u) << "from his first steps";
    const float start = Where("Davoz").x;
    InputFeed::PressKey(Key::D);
    EXPECT_EQ(Run(200), 0u) << "following, and sweeping what the hero leaves";
    // Guards the zero above: had he stood still, the 200 steps would not have covered following.
    EXPECT_GT(Where("Davoz").x, start + 5) << "he has followed";
    InputFeed::ReleaseKey(Key::D);
    EXPECT_EQ(Run(150), 0u) << "catching up and standing";
}

TEST_F(TickAllocations, AZudePatrollingAndChargingAllocatesNothing) {
    Meet(R"(
- {use: Enemies/Zude, position: [10, 3]}
- {name: Shelf, layer: Platforms, components: [BoxCollider2D: {size: [7, 1], offset: [8.5, 2.5]}]}
- {name: Step, layer: Platforms, components: [BoxCollider2D: {size: [1.5, 1], offset: [2.75, 2.5]}]})");
    TickByHand("Zude");
    auto& zude = Get<CharacterEnemyZude>("Zude");
    EXPECT_EQ(Run(100), 0u) << "patrolling";
    // Moves the hero only after the patrol has been measured, so the two behaviours are counted
    // apart.
    PutHero(3, 3.02f);
    EXPECT_EQ(Run(150), 0u) << "seeing the hero and charging";
    // Confirms that the charge took place within the 150 steps just counted.
    EXPECT_EQ(zude.GetSpeedType(), ZudeSpeedType::AttackMode);
}

}  // namespace
}  // namespace kelbot
