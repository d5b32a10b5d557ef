/*
 * Times frames of a hundred animators and of a hundred behaviour trees. Each benchmark only
 * supplies a template as text; MeasureCrowd does the rest.
 */
#include "support.hpp"

using namespace engine;

namespace {

/// Times the frames of a scene that holds a hundred copies of one object.
void MeasureCrowd(benchmark::State& state, const std::string& object) {
    BenchRun run;
    Resources::AddFile("One.template.yaml", object);
    for (int i = 0; i < 100; ++i) Instantiate(*Resources::LoadTemplate("One"));
    // These frames are not timed, which keeps first-use work and its allocations out of the
    // result.
    for (int i = 0; i < 120; ++i) run.runtime.Frame();
    Measure(state, [&] { run.runtime.Frame(); });
}

// Each state leads to the other when it ends, so the animators keep alternating and fading and
// never come to rest.
void HundredAnimators(benchmark::State& state) {
    MeasureCrowd(state, R"(
components:
  - Animator:
      controller:
        fade: 0.1
        states:
          walk:
            length: 0.5
            tracks: {Body.scale*: {wave: 0.1}, Arm.angle+: {wave: 30}, Leg.angle+: {wave: 30, phase: 0.5}}
            on: {end: hop}
          hop:
            tracks: {Body.y+: {0: 0, 0.2 outQuad: 1, 0.4 inQuad: 0}, Arm.active: false}
            on: {end: walk}
children:
  - {name: Body, children: [{name: Arm}, {name: Leg}]}
)");
}
BENCHMARK(HundredAnimators);

// Only the branch with the wait adds to Count. When it reaches 4, the first branch sets it back to
// 0, so the trees never run out of work.
void HundredTrees(benchmark::State& state) {
    MeasureCrowd(state, R"(
components:
  - Blackboard
  - BehaviourTreeOwner:
      autoUpdate: true
      graph:
        variables: {Count: int, Pause: float, Place: Vector2}
        tree:
          DynamicSelector:
            - [{If: $Count > 3}, {Set: {Count: 0}}]
            - RandomSelector:
                - [{RandomFloat: {max: 0.1, saveAs: $Pause}}, {Wait: $Pause}, {Add: {to: $Count, amount: 1}}]
                - Parallel: [{WaitTicks: {ticks: 2}}, {CalcVector3: {saveAs: $Place, inputL: $Place, inputR: [1, 0]}}]
)");
}
BENCHMARK(HundredTrees);

}  // namespace
