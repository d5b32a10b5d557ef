#pragma once

#include "character/sensors/physics_2d_sensor_base.hpp"

namespace kelbot {

/// Lists the colliders inside its trigger that are on its layers and not blacklisted, in order of entry.
class Physics2DTriggerSensor : public Physics2DSensorBase {
public:
    static void Describe(Type<Physics2DTriggerSensor>& type);

    bool IsOverwrapping() override { return GetCollidingsCount() > 0; }
    int GetCollidingsCount() override;
    /// Drops nothing, so the indices of the last count stay good.
    Ref<Collider2D> GetColliding(int index) override { return CollidingAt(collidings, index); }
    void GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) override;

    CollidableTarget CollidableTargetType() const { return collidableTarget; }
    void SetCollidableTargetType(CollidableTarget target);

    Ref<Collider2D> cachedCollider2D;
    LayerMask collidableLayer;
    std::vector<Ref<Collider2D>> blacklist;

protected:
    void OnValidateImpl() override;
    void OnStart() override { CollidableTargetUtil::Apply(collidableTarget, collidableLayer); }
    void OnFrame() override { Refresh(); }
    void OnTriggerEnter(Collider2D& other) override { Notice(other); }
    void OnTriggerStay(Collider2D& other) override { Notice(other); }
    void OnTriggerExit(Collider2D& other) override;

private:
    void Notice(Collider2D& other);
    void Refresh();

    CollidableTarget collidableTarget = CollidableTarget::Undefined;
    std::vector<Ref<Collider2D>> collidings;
};

}  // namespace kelbot
