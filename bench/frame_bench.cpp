#include "support.hpp"

using namespace engine;

namespace {

constexpr int componentCount = 10'000;

struct Counter : Component {
    void OnFrame() override { ++frames; }
    int frames = 0;
};

struct Idle : Component {};

/// Uses every per-frame service at once: the three hooks, an event and routines of each kind of wait. A steady
/// frame of them should allocate nothing.
struct Busy : Component {
    void OnCreate() override {
        onTick.Add(this, &Busy::Count);
        Start(Loop(NextFrame()));
        Start(Loop(Seconds(0.05f)));
        Start(Loop(NextFixedStep()));
    }
    void OnFixedStep() override { ++steps; }
    void OnFrame() override { onTick(1); }
    void OnAfterFrame() override { ++frames; }
    void Count(int amount) { frames += amount; }

    Routine Loop(RoutineWait wait) {
        while (true) {
            co_await wait;
            ++frames;
        }
    }

    Event<int> onTick;
    int frames = 0, steps = 0;
};

/// What a frame is compared with: the same calls from a plain loop.
void PlainVirtualCalls(benchmark::State& state) {
    BenchRun run;
    std::vector<Component*> components;
    for (int i = 0; i < componentCount; ++i) components.push_back(&SceneObject::Create().AddComponent<Counter>());
    Measure(state, [&] {
        for (Component* component : components) {
            benchmark::DoNotOptimize(component);
            component->OnFrame();
        }
    });
}
BENCHMARK(PlainVirtualCalls);

template <class T>
void Frame(benchmark::State& state) {
    BenchRun run;
    for (int i = 0; i < state.range(); ++i) SceneObject::Create().AddComponent<T>();
    for (int i = 0; i < 3; ++i) run.runtime.Frame();
    Measure(state, [&] { run.runtime.Frame(); });
}
BENCHMARK_TEMPLATE(Frame, Counter)->Arg(componentCount);
BENCHMARK_TEMPLATE(Frame, Idle)->Arg(0)->Arg(componentCount);
BENCHMARK_TEMPLATE(Frame, Busy)->Arg(componentCount);

}  // namespace
