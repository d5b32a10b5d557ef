#pragma once

#include "character/sensors/physics_2d_sensor_base.hpp"

namespace kelbot {

/// The union of other sensors. A collider that several of them see is listed where it comes last.
class Physisc2DCompositeTriggerSensor : public Physics2DSensorBase {
public:
    static void Describe(Type<Physisc2DCompositeTriggerSensor>& type);

    bool IsOverwrapping() override;
    int GetCollidingsCount() override;
    Ref<Collider2D> GetColliding(int index) override;
    void GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) override;

    std::vector<Ref<Physics2DSensorBase>> subSensors;

private:
    std::vector<Ref<Collider2D>> cacheCollidings;
    std::vector<std::ptrdiff_t> cacheWillBeRemoved;
};

}  // namespace kelbot
