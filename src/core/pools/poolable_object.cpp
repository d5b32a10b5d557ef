/*
 * Takes one copy through its life in steps, each of which runs its listeners between two state
 * writes. Allocation binds the listeners and takes a slot before its event; release gives both up
 * after its event.
 */
#include "core/pools/poolable_object.hpp"

#include "core/pools/object_pool.hpp"

namespace kelbot {

ENGINE_ENUM(PoolableObject::State, BeforeAllocate, Allocate, Activate, Spawn, Despawn, Deactivate, Release);

ENGINE_TYPE(PoolableObject, Component) {
    type.READABLE(pool).READABLE(processingState).READABLE(processedState);
    type.OPERATION(TriggerSpawnEvent).OPERATION(TriggerDespawnEvent);
}

void PoolableObject::TriggerAllocateEvent() {
    PoolableObjectUtility::BindPoolableListener(*this);
    // Sets the slot number that the step below reports to the pool.
    pool->AddPoolableObject(*this);
    Step(State::Allocate, onAllocate);
}

void PoolableObject::TriggerSpawnEvent() {
    Step(State::Activate, onActivate);
    GetObject().SetActive(true);
    Step(State::Spawn, onSpawn);
}

void PoolableObject::TriggerDespawnEvent() {
    Step(State::Despawn, onDespawn);
    GetObject().SetActive(false);
    Step(State::Deactivate, onDeactivate);
}

void PoolableObject::TriggerReleaseEvent() {
    // Runs while the listeners are still bound and the copy still has its slot.
    Step(State::Release, onRelease);
    if (pool) pool->RemovePoolableObject(*this);
    PoolableObjectUtility::UnBindPoolableListener(*this);
    Destroy(GetObject());
}

void PoolableObject::Step(State state, const Event<>& event) {
    processingState = state;
    event();
    processedState = state;
    // Asked after both states agree, since a copy counts as idle only once the Allocate or
    // Deactivate listeners have finished.
    if (pool && PoolableObjectUtil::IsIdle(*this)) pool->NoteMaybeIdle(slot);
}

std::vector<IPoolableListener*> PoolableObjectUtility::GetBindableListenters(const PoolableObject& poolableObject) {
    return poolableObject.GetComponents<IPoolableListener>();
}

void PoolableObjectUtility::BindPoolableListener(PoolableObject& poolableObject) {
    for (IPoolableListener* listener : GetBindableListenters(poolableObject)) listener->Bind(poolableObject);
}

void PoolableObjectUtility::UnBindPoolableListener(PoolableObject& poolableObject) {
    for (IPoolableListener* listener : GetBindableListenters(poolableObject)) listener->UnBind(poolableObject);
}

}  // namespace kelbot
