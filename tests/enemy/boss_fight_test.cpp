/*
 * Plays whole boss fights through the driver and checks that they are won within a time limit. For
 * each Fight it writes a scene that extends BossStage, replaces the arena and applies the given
 * settings, then runs a short script that ends when Goal is logged.
 */
#include "character/health/health.hpp"
#include "play/driver/driver.hpp"
#include "support/game_test.hpp"
#include "ui/hud/game_main_ui.hpp"

namespace kelbot {
namespace {

struct Fight {
    int arena;
    const char* set;
    /// For a player who never misses, from the stage's start to its goal.
    float longest;
};

void PrintTo(const Fight& fight, std::ostream* out) { *out << "arena " << fight.arena << " with " << fight.set; }

class BossFightTest : public GameTest, public testing::WithParamInterface<Fight> {};

TEST_P(BossFightTest, IsWonByTouchInGoodTime) {
    AddFile("Fight.scene.yaml", Format("extends: BossStage\nremove: [Arena]\n"
                                       "objects:\n- use: Enemies/BossArena{0}\n  position: [14, 6]\nset: {1}",
                                       GetParam().arena, GetParam().set));
    drive::Driver(runtime).Play("stage 0 3 0 Fight\nboss\nto 42.5 6\nuntil log Goal");
    // The counter runs down from 180, so the difference is the time spent, and a lower counter
    // means a slower win.
    EXPECT_LT(180 - GameMainUI::GetInstance()->timeCounter, GetParam().longest);
}

constexpr const char* VeryHard = "{Boss/Blackboard.variables.Hard: true, Boss/Health.InitialHealth: 60}";

INSTANTIATE_TEST_SUITE_P(Arenas, BossFightTest,
                         testing::Values(Fight{1, "{}", 50}, Fight{2, "{}", 55}, Fight{3, "{}", 60}, Fight{4, "{}", 70},
                                         Fight{5, "{}", 70}, Fight{6, "{}", 75}, Fight{6, VeryHard, 90}));

}  // namespace
}  // namespace kelbot
