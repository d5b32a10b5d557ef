#pragma once

#include "util/prelude.hpp"

namespace kelbot {

class ObjectPool;
class PoolableObject;

/// A component that follows the life of the pooled copy it sits on, by subscribing to its events.
class IPoolableListener {
public:
    virtual ~IPoolableListener() = default;
    virtual void Bind(PoolableObject& poolableObject) = 0;
    virtual void UnBind(PoolableObject& poolableObject) = 0;
};

/// Sits on the root of a pooled template. A copy is allocated once, then spawned and despawned any number of times,
/// and at last released. Nothing here checks that order.
class PoolableObject : public Component {
public:
    enum class State { BeforeAllocate, Allocate, Activate, Spawn, Despawn, Deactivate, Release };

    static void Describe(Type<PoolableObject>& type);

    /// For the pool: binds the listeners and takes a slot.
    void TriggerAllocateEvent();
    /// Puts the copy into play.
    void TriggerSpawnEvent();
    /// Gives the copy back.
    void TriggerDespawnEvent();
    /// For the pool: gives up the slot and destroys the copy.
    void TriggerReleaseEvent();

    Ref<ObjectPool> pool;
    /// These two differ exactly while the listeners of a step run.
    State processingState = State::BeforeAllocate;
    State processedState = State::BeforeAllocate;

    Event<> onAllocate;
    /// Just before and just after the object is set active.
    Event<> onActivate;
    Event<> onSpawn;
    /// Just before and just after the object is set inactive.
    Event<> onDespawn;
    Event<> onDeactivate;
    Event<> onRelease;

private:
    friend class ObjectPool;

    void Step(State state, const Event<>& event);

    /// Where it lies in its pool's slots.
    std::size_t slot = 0;
};

namespace PoolableObjectUtility {

std::vector<IPoolableListener*> GetBindableListenters(const PoolableObject& poolableObject);
void BindPoolableListener(PoolableObject& poolableObject);
void UnBindPoolableListener(PoolableObject& poolableObject);

}  // namespace PoolableObjectUtility

/// "...ing" holds while the listeners of a step run, "...ed" from then until the next step.
namespace PoolableObjectUtil {

inline bool IsProcessingEvent(const PoolableObject& po) { return po.processingState != po.processedState; }

inline bool IsDuring(const PoolableObject& po, PoolableObject::State state) {
    return po.processingState == state && po.processedState != state;
}
inline bool IsAfter(const PoolableObject& po, PoolableObject::State state) {
    return po.processingState == state && po.processedState == state;
}

inline bool IsAllocating(const PoolableObject& po) { return IsDuring(po, PoolableObject::State::Allocate); }
inline bool IsAllocated(const PoolableObject& po) { return IsAfter(po, PoolableObject::State::Allocate); }
inline bool IsActivating(const PoolableObject& po) { return IsDuring(po, PoolableObject::State::Activate); }
inline bool IsActivated(const PoolableObject& po) { return IsAfter(po, PoolableObject::State::Activate); }
inline bool IsSpawning(const PoolableObject& po) { return IsDuring(po, PoolableObject::State::Spawn); }
inline bool IsSpawned(const PoolableObject& po) { return IsAfter(po, PoolableObject::State::Spawn); }
inline bool IsDespawning(const PoolableObject& po) { return IsDuring(po, PoolableObject::State::Despawn); }
inline bool IsDespawned(const PoolableObject& po) { return IsAfter(po, PoolableObject::State::Despawn); }
inline bool IsDeactivating(const PoolableObject& po) { return IsDuring(po, PoolableObject::State::Deactivate); }
inline bool IsDeactivated(const PoolableObject& po) { return IsAfter(po, PoolableObject::State::Deactivate); }
inline bool IsReleasing(const PoolableObject& po) { return IsDuring(po, PoolableObject::State::Release); }
inline bool IsReleased(const PoolableObject& po) { return IsAfter(po, PoolableObject::State::Release); }

/// May be handed out.
inline bool IsIdle(const PoolableObject& po) { return IsAllocated(po) || IsDeactivated(po); }

}  // namespace PoolableObjectUtil
}  // namespace kelbot
