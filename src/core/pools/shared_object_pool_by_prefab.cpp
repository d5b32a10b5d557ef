/*
 * Keeps one shared pool for each template id in a map, and has the controller forward its requests
 * to that pool. GetGlobal finds or creates the pool and starts its cleanup routine, which looks at
 * one slot a frame, ages the idle copies and sums what it finds in a Pass. FinishPass turns those
 * sums into ratios and, once enough stress has built up, removes the slots that are no longer
 * valid. When no slots are left after the wait, the routine destroys the pool's object, and
 * OnDestroy takes the pool out of the map.
 */
#include "core/pools/shared_object_pool_by_prefab.hpp"

namespace kelbot {
namespace {

/// A pool that has just given up is still there until the frame ends, but what it handed out would go with it.
bool IsServing(const SharedObjectPoolByPrefab* pool) { return pool && !pool->GetObject().IsBeingDestroyed(); }

// An empty pool leads to 0 / 0, which is NaN in floating point and is given as 0.
float Share(int part, int whole) {
    const float share = static_cast<float>(part) / static_cast<float>(whole);
    return std::isnan(share) ? 0 : share;
}

}  // namespace

void SharedObjectPoolByPrefab::CleanupParam::Describe(Type<CleanupParam>& type) {
    type.FIELD(scanInterval).FIELD(generationUnit).FIELD(generationBorder);
    type.FIELD(cacheResizeStressEveryScan).FIELD(cacheResizeStressPerInvalidFactor);
    type.FIELD(scanIntervalFactor).FIELD(lastScanTimeFactor).FIELD(iteration).FIELD(despawnFactor).FIELD(invalidFactor);
    type.FIELD(cacheResizeStress).FIELD(averageGeneration).FIELD(maxGeneragtion).FIELD(cacheActiveCount);
}

ENGINE_TYPE(SharedObjectPoolByPrefab, ObjectPool) { type.FIELD(cleanupParam); }

SharedObjectPoolByPrefab* SharedObjectPoolByPrefab::GetGlobal(PoolableObject* prefab) {
    if (!prefab) throw ArgumentNullError("prefab");
    // For a new id the lookup adds an empty entry, and the reference lets the pool made below go
    // straight into it.
    auto& pool = (*SharedObjectPoolByPrefabController::prefabToSharedPoolMapping)[prefab->InstanceId()];
    if (!IsServing(pool)) pool = &Create(*prefab);
    pool->StartCleanupCoroutine();
    return pool;
}

SharedObjectPoolByPrefab* SharedObjectPoolByPrefab::GetGlobal(const Component* prefab) {
    return GetGlobal(prefab ? &prefab->GetObject() : nullptr);
}

SharedObjectPoolByPrefab* SharedObjectPoolByPrefab::GetGlobal(const SceneObject* prefab) {
    return GetGlobal(prefab ? prefab->GetComponent<PoolableObject>() : nullptr);
}

SharedObjectPoolByPrefab& SharedObjectPoolByPrefab::Create(PoolableObject& prefab) {
    SceneObject& object = SceneObject::Create("[SharedObjectPooler] Prefab:" + prefab.GetObject().Name());
    auto& pool = object.AddComponent<SharedObjectPoolByPrefab>();
    // The template and limits go in before FillObjectPool, so that it finds them in place.
    pool.prefab = &prefab;
    pool.poolCanExpand = true;
    pool.poolSize = 0;
    pool.isShared = true;
    pool.FillObjectPool();
    return pool;
}

void SharedObjectPoolByPrefab::OnDestroy() {
    ObjectPool::OnDestroy();
    // A successor may have taken the entry already.
    auto& pools = *SharedObjectPoolByPrefabController::prefabToSharedPoolMapping;
    const auto entry = pools.find(prefab.InstanceId());
    if (entry != pools.end() && entry->second == this) pools.erase(entry);
}

void SharedObjectPoolByPrefab::StartCleanupCoroutine() {
    // The handle is set once and not cleared, so repeated calls from GetGlobal start a single
    // routine for each pool.
    if (!cleanupCoroutine) cleanupCoroutine = Start(CleanupCoroutine());
}

Routine SharedObjectPoolByPrefab::CleanupCoroutine() {
    // The test comes after the pass and the wait, so a new pool with no slots yet has one scan
    // interval to gain some before it is destroyed.
    do {
        Pass pass;
        cleanupParam.scanIntervalFactor = AgeFactor();
        const float began = Time::RealSinceStart();
        const std::size_t count = caches.size();
        // Slots added during the pass wait for the next one. The second test is needed because the
        // list may shrink while the routine is suspended between frames.
        for (std::size_t i = 0; i < count && i < caches.size(); ++i) {
            InspectSlot(i, pass);
            cleanupParam.iteration = static_cast<float>(i + 1) / static_cast<float>(caches.size());
            co_await NextFrame();
        }
        FinishPass(pass, Time::RealSinceStart() - began);
        co_await Seconds(static_cast<float>(cleanupParam.scanInterval));
    } while (!caches.empty());
    Destroy(GetObject());
}

/// The length of a whole cycle, at one frame for each slot, relative to the wait alone.
float SharedObjectPoolByPrefab::AgeFactor() const {
    // A target below 1 sets no usable rate, so 60 is assumed.
    const int frameRate = Runtime::TargetFrameRate() >= 1 ? Runtime::TargetFrameRate() : 60;
    // Integer division: 400 slots over 3 seconds give 133, and 133 / 60 + 1 is a factor of about
    // 3.22. With fewer slots than seconds the factor is exactly 1.
    const int slotsPerSecond = static_cast<int>(caches.size()) / std::max(cleanupParam.scanInterval, 1);
    return Share(slotsPerSecond, frameRate) + 1;
}

void SharedObjectPoolByPrefab::InspectSlot(std::size_t index, Pass& pass) {
    if (!caches[index].isValid) ++pass.dead;
    PoolableObject* const copy = caches[index].IdleCopy();
    if (!copy) return;

    ++pass.idle;
    const float gain = cleanupParam.scanIntervalFactor * static_cast<float>(cleanupParam.generationUnit);
    // With a factor of 1 an idle copy gains 100 a pass, stands at 1000 after ten passes, which is
    // not yet beyond the border, and is released in the eleventh. A factor of 3.22 adds 322, so
    // the fourth pass releases it.
    const int age = caches[index].generation += Math::CeilToInt(gain);
    if (age > cleanupParam.generationBorder) {
        copy->TriggerReleaseEvent();
        // The released slot already counts as dead in this pass, so it adds to the stress, and its
        // age stays out of the totals.
        ++pass.dead;
    } else {
        pass.totalAge += age;
        pass.highestAge = std::max(pass.highestAge, age);
    }
}

void SharedObjectPoolByPrefab::FinishPass(const Pass& pass, float realSeconds) {
    CleanupParam& param = cleanupParam;
    const int slots = static_cast<int>(caches.size());
    const int alive = slots - pass.dead;
    param.lastScanTimeFactor = realSeconds / static_cast<float>(param.scanInterval) + 1;
    param.cacheActiveCount = slots - pass.idle;
    param.invalidFactor = Share(pass.dead, slots);
    param.despawnFactor = Share(pass.idle, alive);
    // The average is relative to the border: a total age of 600 over 3 live slots is 200, or 0.2
    // of 1000. Slots in use count as alive with no age, so they pull it down.
    param.averageGeneration = Share(pass.totalAge, std::max(alive, 1)) / static_cast<float>(param.generationBorder);
    param.maxGeneragtion = Share(pass.highestAge, param.generationBorder);

    // With the default values the stress falls while less than a quarter of the slots are dead. If
    // all are, each pass adds 0.3 times the scan time factor, so at a factor near 1 the fourth
    // pass goes beyond 1.
    const float stress = param.cacheResizeStressEveryScan + param.invalidFactor * param.cacheResizeStressPerInvalidFactor;
    param.cacheResizeStress += stress * param.lastScanTimeFactor;
    if (param.cacheResizeStress > 1) {
        std::erase_if(caches, [](const GenerationCache& slot) { return !slot.isValid; });
        // Positions have shifted after the erase, so the remaining slots are numbered again.
        Renumber();
        param.cacheResizeStress = 0;
    }
    // Only the lower end matters here, as a value above 1 was just reset: quiet passes cannot push
    // the stress below 0 and delay a later cleanup.
    param.cacheResizeStress = Math::Clamp01(param.cacheResizeStress);
}

ENGINE_TYPE(SharedObjectPoolByPrefabController, ObjectPool) { type.READABLE(shareringObjectPool); }

void SharedObjectPoolByPrefabController::OnValidate() {
    // The controller's FillObjectPool only looks up the shared pool, so its own size and growth
    // are held at none.
    poolCanExpand = false;
    poolSize = 0;
}

void SharedObjectPoolByPrefabController::FillObjectPool() {
    shareringObjectPool = SharedObjectPoolByPrefab::GetGlobal(prefab);
}

SceneObject* SharedObjectPoolByPrefabController::GetPooledSceneObject() {
    // The shared pool goes away when it has had no slots for a while.
    if (!IsServing(shareringObjectPool)) FillObjectPool();
    return shareringObjectPool->GetPooledSceneObject();
}

}  // namespace kelbot
