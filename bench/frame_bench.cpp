#include "support.hpp"

using namespace engine;

namespace {

constexpr int componentCount = 10'000;

struct Counter : Component {
    void OnFrame() override { ++frames; }
    int frames = 0;
};

struct Idle : Component {};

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

}  // namespace
