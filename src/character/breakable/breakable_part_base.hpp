#pragma once

#include "util/prelude.hpp"

namespace engine {
class Rigidbody2D;
}  // namespace engine

namespace kelbot {

class DustSpawner2;
class ObjectPool;
class PoolableObject;

/// A piece of a model that comes off, flies on a body of its own and turns into dust. Its object has no body before.
class BreakablePartBase : public Component {
public:
    static void Describe(Type<BreakablePartBase>& type);

    /// Both effects are spawned with a scale of 0, so they must be ones that ignore it.
    Ref<PoolableObject> prefabVFXOnBreakPart;
    Ref<PoolableObject> prefabVFXOnDustnize;
    Ref<Rigidbody2D> rigidbody2d;
    std::vector<Ref<Collider2D>> enableCollidersOnBreak;
    std::vector<Ref<Collider2D>> disableCollidersOnBreak;
    Ref<DustSpawner2> dustSpawner2;
    /// From this many seconds after the break, a part slower than `dustnizeSlowSpeedBorder` turns into dust.
    float dustnizeOnSlowStartTime = 1;
    float dustnizeSlowSpeedBorder = 0.1f;
    float dustnizeOnTimeout = 5;

protected:
    /// Null for no template.
    static ObjectPool* PoolOf(PoolableObject* prefab);

    /// Dynamic and simulated.
    Rigidbody2D& AddBody();
    void SwitchColliders();
    bool IsSlow() const;
    void EmitDust();
    /// Does nothing without a pool.
    void PlayEffect(ObjectPool* pool) const;
};

}  // namespace kelbot
