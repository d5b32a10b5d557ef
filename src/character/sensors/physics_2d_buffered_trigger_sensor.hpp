#pragma once

#include "character/sensors/physics_2d_sensor_base.hpp"

namespace kelbot {

/// Counts a collider only once it has stayed inside for longer than `bufferTime`.
class Physics2DBufferedTriggerSensor : public Physics2DSensorBase {
public:
    static void Describe(Type<Physics2DBufferedTriggerSensor>& type);

    bool IsOverwrapping() override { return GetCollidingsCount() > 0; }
    int GetCollidingsCount() override;
    Ref<Collider2D> GetColliding(int index) override;
    void GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) override;

    float bufferTime = 1;
    CollidableTarget collidableTarget = CollidableTarget::Undefined;
    LayerMask collidableLayer;
    Ref<Collider2D> cachedCollider2D;

protected:
    void OnValidateImpl() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

private:
    struct CollidingInfo {
        float timeOnEnter = 0;
        Ref<Collider2D> collider;
        /// An invalid entry waits to be used again.
        bool isValid = false;
    };

    bool Counts(const CollidingInfo& info) const;
    CollidingInfo* Find(const Collider2D& collider);

    std::vector<CollidingInfo> collidings;
};

}  // namespace kelbot
