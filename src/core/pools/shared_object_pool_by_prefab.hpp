#pragma once

#include "core/pools/object_pool.hpp"

namespace kelbot {

/// The one pool of a template in the current scene, made on the first request. A slow scan releases copies that stay
/// idle, and a pool left without slots destroys itself: ask `GetGlobal` for each use and do not keep the result.
class SharedObjectPoolByPrefab : public ObjectPool {
public:
    struct CleanupParam {
        static void Describe(Type<CleanupParam>& type);

        /// Seconds of game time between two passes.
        int scanInterval = 3;
        /// The age that an idle copy gains in a pass, and the age beyond which it is released.
        int generationUnit = 100;
        int generationBorder = 1000;
        /// The stress that each pass adds: a constant, and a factor on the share of free slots.
        float cacheResizeStressEveryScan = -0.1f;
        float cacheResizeStressPerInvalidFactor = 0.4f;

        // The rest describes the current or the last pass.
        float scanIntervalFactor = 1;
        float lastScanTimeFactor = 1;
        float iteration = 0;
        float despawnFactor = 0;
        float invalidFactor = 0;
        /// Above 1 the free slots are removed.
        float cacheResizeStress = 0;
        float averageGeneration = 0;
        float maxGeneragtion = 0;
        int cacheActiveCount = 0;
    };

    static void Describe(Type<SharedObjectPoolByPrefab>& type);

    /// Never null. Throws when the template is missing or has no `PoolableObject`.
    static SharedObjectPoolByPrefab* GetGlobal(PoolableObject* prefab);
    static SharedObjectPoolByPrefab* GetGlobal(const Component* prefab);
    static SharedObjectPoolByPrefab* GetGlobal(const SceneObject* prefab);

    void StartCleanupCoroutine();

    CleanupParam cleanupParam;

protected:
    void OnDestroy() override;

private:
    struct Pass {
        int dead = 0;
        int idle = 0;
        int totalAge = 0;
        int highestAge = 0;
    };

    static SharedObjectPoolByPrefab& Create(PoolableObject& prefab);

    Routine CleanupCoroutine();
    float AgeFactor() const;
    void InspectSlot(std::size_t index, Pass& pass);
    void FinishPass(const Pass& pass, float realSeconds);

    std::optional<RoutineHandle> cleanupCoroutine;
};

/// Stands in for the shared pool of its template where a component wants a pool that content can point to.
class SharedObjectPoolByPrefabController : public ObjectPool {
public:
    static void Describe(Type<SharedObjectPoolByPrefabController>& type);

    void FillObjectPool() override;
    SceneObject* GetPooledSceneObject() override;

    Ref<SharedObjectPoolByPrefab> shareringObjectPool;

protected:
    void OnValidate() override;
    /// The copies are the shared pool's, and stay.
    void OnDestroy() override {}

private:
    friend class SharedObjectPoolByPrefab;

    /// By the instance id of the template.
    static inline RunState<std::unordered_map<std::uint32_t, Ref<SharedObjectPoolByPrefab>>> prefabToSharedPoolMapping;
};

}  // namespace kelbot
