#pragma once

#include "core/pools/poolable_object.hpp"

namespace kelbot {

/// Keeps copies of one template and hands out the idle ones. Its user fills it once; then, for each use, takes a
/// copy, places it and calls its `TriggerSpawnEvent`. The pool owns the copies: users never destroy them.
class ObjectPool : public Component {
public:
    /// One slot.
    struct GenerationCache {
        Ref<PoolableObject> poolableObject;
        bool isValid = false;
        /// How long the copy has been idle; only a shared pool raises it.
        int generation = 0;

        /// Null for a free slot, and for a copy that is busy or was destroyed behind the pool's back.
        PoolableObject* IdleCopy() const;
    };

    static void Describe(Type<ObjectPool>& type);

    /// Filling again starts afresh and leaves the earlier copies where they are.
    virtual void FillObjectPool();
    virtual SceneObject* GetWaitingPool();
    virtual std::string DetermineObjectPoolName() const;
    /// Null, with a warning, when the pool has not been filled.
    virtual SceneObject* AddOneObjectToThePool();
    /// The first idle copy or a new one; null when the pool is full. It stays idle until it is spawned, so a second
    /// request before that gives the same copy.
    virtual SceneObject* GetPooledSceneObject();

    void AddPoolableObject(PoolableObject& po);
    void RemovePoolableObject(PoolableObject& po);

    Ref<PoolableObject> prefab;
    /// The copies made by a fill, and the limit on slots (free ones too) when the pool cannot expand.
    int poolSize = 20;
    bool poolCanExpand = true;
    /// Each request releases the idle copies and makes a fresh one.
    bool renewPooledOebjects = false;
    /// Only the pool changes it: each copy knows its place in it.
    std::vector<GenerationCache> caches;
    /// The parent of new copies.
    Ref<SceneObject> waitingPool;
    /// The pool's own object is that parent.
    bool isShared = false;

protected:
    void OnDestroy() override;
    void OnQuit() override;
    /// Tells each copy its slot again, after slots were dropped from `caches`.
    void Renumber();

private:
    friend class PoolableObject;

    /// A copy that may have become idle tells its pool where it lies.
    void NoteMaybeIdle(std::size_t slot) { firstMaybeIdle = std::min(firstMaybeIdle, slot); }

    /// No slot before it holds an idle copy, so that a request need not walk past all the busy ones.
    std::size_t firstMaybeIdle = 0;
};

}  // namespace kelbot
