/*
 * Shows a pooled object on spawn, hides it on allocation and despawn, and raises its despawn event
 * from the frame update while its animator is in the configured state.
 */
#include "core/pools/simple_poolable_object.hpp"

#include "util/components/animator_util.hpp"

namespace kelbot {

ENGINE_TYPE(SimplePoolableObject, Component) { type.FIELD(animator).FIELD(layer).FIELD(diisableConditonStateName); }

void SimplePoolableObject::Bind(PoolableObject& pooled) {
    pooled.onAllocate.Add(this, &SimplePoolableObject::Hide);
    pooled.onSpawn.Add(this, &SimplePoolableObject::Show);
    pooled.onDespawn.Add(this, &SimplePoolableObject::Hide);
    poolableObject = &pooled;
}

void SimplePoolableObject::UnBind(PoolableObject& pooled) {
    pooled.onAllocate.RemoveAll(this);
    pooled.onSpawn.RemoveAll(this);
    pooled.onDespawn.RemoveAll(this);
}

void SimplePoolableObject::OnFrame() {
    // The first test keeps an object that was never bound from raising the event.
    if (poolableObject && AnimatorUtil::IsPlayingCurrentState(*animator, diisableConditonStateName, layer)) {
        poolableObject->TriggerDespawnEvent();
    }
}

}  // namespace kelbot
