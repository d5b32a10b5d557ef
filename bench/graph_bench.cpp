#include <chrono>

#include "character/actor/graph_tickers.hpp"
#include "engine/graph/graph_owner.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "support.hpp"
#include "ui/hud/game_main_ui.hpp"

using namespace kelbot;

// The robot following a running hero over the course: a whole fixed step, with his graph ticked by hand after it.
// "graph share" is the graph's part of the step's time, and "graph allocations" what a tick allocates (it should be 0).
namespace {

void RobotGraphStep(benchmark::State& state) {
    BenchRun run;
    LoadSceneText("extends: RobotCourse\nset: {Start/position: [56, 0.05]}");
    FindObject("Display")->RequireComponent<GameMainUI>().SetUpdateFlag(true);
    for (int i = 0; i < 50; ++i) run.runtime.Frame(0.02);

    SceneObject& robot = *FindObject("Davoz");
    robot.RequireComponent<CharacterGraphTicker>().executeOnEarlyFixedUpdate = false;
    GraphOwner& mind = robot.RequireComponent<GraphOwner>();
    InputFeed::PressKey(Key::D);

    using Clock = std::chrono::steady_clock;
    Clock::duration inGraph{}, inAll{};
    std::size_t allocations = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run.runtime.Frame(0.02);
        const auto ticking = Clock::now();
        const std::size_t before = AllocationCount();
        mind.UpdateBehaviour();
        allocations += AllocationCount() - before;
        const auto end = Clock::now();
        inGraph += end - ticking;
        inAll += end - start;
    }
    InputFeed::ReleaseKey(Key::D);
    state.counters["graph share"] = static_cast<double>(inGraph.count()) / static_cast<double>(inAll.count());
    state.counters["graph allocations"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RobotGraphStep)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
