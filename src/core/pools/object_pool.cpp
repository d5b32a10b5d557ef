/*
 * Fills a pool with inactive copies of a prefab and hands out idle ones. Making a copy runs its
 * allocate step, which calls back to take a slot; releasing it calls back to free that slot.
 * Requests scan from firstMaybeIdle, which moves forward past busy slots and back when a step
 * leaves a copy idle.
 */
#include "core/pools/object_pool.hpp"

namespace kelbot {

// Listeners may add slots at any step, so the slots are walked by index and no reference to one is kept.

ENGINE_TYPE(ObjectPool, Component) {
    type.FIELD(prefab).FIELD(poolSize).FIELD(poolCanExpand).FIELD(renewPooledOebjects).FIELD(isShared);
    type.READABLE(waitingPool).OPERATION(FillObjectPool);
}

PoolableObject* ObjectPool::GenerationCache::IdleCopy() const {
    PoolableObject* const copy = poolableObject;
    const bool idle = isValid && copy && PoolableObjectUtil::IsIdle(*copy) && !copy->GetObject().IsBeingDestroyed();
    return idle ? copy : nullptr;
}

void ObjectPool::FillObjectPool() {
    if (!prefab) return;
    waitingPool = GetWaitingPool();
    caches.clear();
    firstMaybeIdle = 0;
    for (int i = 0; i < poolSize; ++i) AddOneObjectToThePool();
}

SceneObject* ObjectPool::GetWaitingPool() {
    return isShared ? &GetObject() : &SceneObject::Create(DetermineObjectPoolName());
}

std::string ObjectPool::DetermineObjectPoolName() const { return "[ObjectPooler] " + GetObject().Name(); }

SceneObject* ObjectPool::AddOneObjectToThePool() {
    if (!waitingPool) {
        Log::Warning("The " + GetObject().Name() + " ObjectPooler doesn't have any waitingPool defined.", &GetObject());
        return nullptr;
    }
    PoolableObject& copy = Instantiate(*prefab);
    // Must be set before the allocate step, which takes the slot through it.
    copy.pool = this;
    copy.TriggerAllocateEvent();
    copy.GetObject().SetActive(false);
    copy.GetObject().SetParent(waitingPool);
    return &copy.GetObject();
}

SceneObject* ObjectPool::GetPooledSceneObject() {
    for (std::size_t i = firstMaybeIdle; i < caches.size(); ++i) {
        PoolableObject* const copy = caches[i].IdleCopy();
        if (!copy) continue;
        if (renewPooledOebjects) {
            copy->TriggerReleaseEvent();
            continue;
        }
        // Nothing was called on the way here, so every slot passed is still busy.
        firstMaybeIdle = i;
        // The copy is about to be used, so its idle time starts again from zero.
        caches[i].generation = 0;
        return &copy->GetObject();
    }
    // Releasing calls listeners, which may give copies back behind the walk.
    if (!renewPooledOebjects) firstMaybeIdle = caches.size();
    // With a poolSize of 20 and no expansion, 19 slots allow one more copy and 20 refuse it.
    if (!poolCanExpand && std::ssize(caches) >= poolSize) return nullptr;
    return AddOneObjectToThePool();
}

void ObjectPool::AddPoolableObject(PoolableObject& po) {
    auto slot = std::ranges::find(caches, false, &GenerationCache::isValid);
    if (slot == caches.end()) slot = caches.emplace(slot);
    *slot = {.poolableObject = &po, .isValid = true};
    po.slot = static_cast<std::size_t>(slot - caches.begin());
    // A reused slot may lie before the start of the scan: with firstMaybeIdle at 5 and slot 2, it
    // goes back to 2.
    NoteMaybeIdle(po.slot);
    po.GetObject().SetName(po.GetObject().Name() + "-" + std::to_string(po.slot));
}

void ObjectPool::RemovePoolableObject(PoolableObject& po) {
    const auto slot = std::ranges::find_if(caches, [&](const auto& cache) { return cache.poolableObject == &po; });
    // Cleared, not erased, so that the slot numbers held by the other copies stay right.
    if (slot != caches.end()) *slot = {};
}

void ObjectPool::OnDestroy() {
    using enum PoolableObject::State;
    // The count is taken once, so slots that listeners add during the walk are not visited.
    for (std::size_t i = 0, count = caches.size(); i < count; ++i) {
        const GenerationCache slot = caches.at(i);
        if (!slot.isValid) continue;
        PoolableObject* const copy = slot.poolableObject;
        if (!copy) {
            Log::Warning("Uncontroled Destroy Detected : ", this);
            continue;
        }
        // Despawning leaves the copy in Deactivate, so a spawned copy goes on to be released by
        // the next line.
        if (copy->processedState == Spawn) copy->TriggerDespawnEvent();
        if (copy->processedState == Despawn || copy->processedState == Deactivate) copy->TriggerReleaseEvent();
    }
}

void ObjectPool::OnQuit() { Destroy(GetObject()); }

void ObjectPool::Renumber() {
    for (std::size_t i = 0; i < caches.size(); ++i) {
        if (PoolableObject* const copy = caches[i].poolableObject) copy->slot = i;
    }
    // The old start may point past an idle copy that has moved down, so the scan begins at the
    // front again.
    firstMaybeIdle = 0;
}

}  // namespace kelbot
