/*
 * Times small core operations: an event sent to many listeners over two buses, a pooled spawn and
 * return against a plain copy and destroy, and a state machine that changes state as it ticks.
 * Each benchmark does its setup untimed, then hands one closure to Measure, which times it and
 * counts its allocations.
 */
#include "core/contracts/camera_shake_event.hpp"
#include "core/contracts/kelbot_game_event.hpp"
#include "core/pools/shared_object_pool_by_prefab.hpp"
#include "core/state_machine/state_machine_owner_util.hpp"
#include "support.hpp"

using namespace kelbot;

namespace {

// The constructor registers `this` with both buses, so a Hearer has to stay where it was built.
// The benchmarks size their vector once and never grow it.
struct Hearer : IEventMessageSubscriber<CameraShakeEvent>, QFEventListener<KelbotGameEvent> {
    Hearer() {
        EventMessageManager::StartSubscribe<CameraShakeEvent>(this);
        QFEventManager::AddListener<KelbotGameEvent>(this);
    }

    void OnEvent(CameraShakeEvent) override { ++heard; }
    void OnQFEvent(KelbotGameEvent) override { ++heard; }

    long heard = 0;
};

void MessageBusSend(benchmark::State& state) {
    BenchRun run;
    std::vector<Hearer> hearers(state.range());
    Measure(state, [] { CameraShakeEvent::Trigger(1, Vector3::Up); });
}
BENCHMARK(MessageBusSend)->Arg(1)->Arg(100);

void FrameworkBusSend(benchmark::State& state) {
    BenchRun run;
    std::vector<Hearer> hearers(state.range());
    Measure(state, [] { KelbotGameEvent::Trigger("GameStart"); });
}
BENCHMARK(FrameworkBusSend)->Arg(1)->Arg(100);

SceneObject& MoteTemplate() {
    Resources::AddFile("Mote.template.yaml", "components: [PoolableObject, Lifetime]");
    return *Resources::LoadTemplate("Mote");
}

PoolableObject& Spawn(const SceneObject& original) {
    SceneObject* const object = SharedObjectPoolByPrefab::GetGlobal(&original)->GetPooledSceneObject();
    auto& copy = object->RequireComponent<PoolableObject>();
    copy.TriggerSpawnEvent();
    return copy;
}

/// One use of a copy, with a number of busy ones in the slots before it.
void WarmPoolSpawn(benchmark::State& state) {
    BenchRun run;
    const SceneObject& original = MoteTemplate();
    for (int i = 0; i < state.range(); ++i) Spawn(original);
    // One spawn and return before timing leaves a free copy behind the busy ones. With an argument
    // of 300, the first 300 copies are never returned, and the timed step uses the one after them.
    Spawn(original).TriggerDespawnEvent();
    Measure(state, [&] { Spawn(original).TriggerDespawnEvent(); });
}
BENCHMARK(WarmPoolSpawn)->Arg(0)->Arg(300);

/// What a pool saves.
void CopyAndDestroy(benchmark::State& state) {
    BenchRun run;
    const SceneObject& original = MoteTemplate();
    Measure(state, [&] {
        Destroy(Instantiate(original));
        // The frame is inside the timed step, so its own cost is part of the result. A delta of
        // zero lets no game time pass.
        run.runtime.Frame(0);
    });
}
BENCHMARK(CopyAndDestroy);

void StateMachineChangeAndTick(benchmark::State& state) {
    enum class Id { Rest, Work };
    StateMachineOwner<Id> owner;
    // Each state's callback asks for the other state, so the ticks alternate between the two and
    // never settle in one.
    StateMachineOwnerUtil::AddState(owner, Id::Rest, nullptr, [&] { owner.ChangeState(Id::Work); }, nullptr);
    StateMachineOwnerUtil::AddState(owner, Id::Work, nullptr, [&] { owner.ChangeState(Id::Rest); }, nullptr);
    Measure(state, [&] { owner.Execute(); });
}
BENCHMARK(StateMachineChangeAndTick);

}  // namespace
