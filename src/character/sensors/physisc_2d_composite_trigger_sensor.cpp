/*
 * Merges the lists of several sensors into one without duplicates. Count and index queries each
 * rebuild the union in a shared cache, so an index is checked against the list as it is at that
 * moment.
 */
#include "character/sensors/physisc_2d_composite_trigger_sensor.hpp"

namespace kelbot {

ENGINE_TYPE(Physisc2DCompositeTriggerSensor, Physics2DSensorBase) { type.FIELD(subSensors); }

bool Physisc2DCompositeTriggerSensor::IsOverwrapping() {
    // Stops at the first sensor that reports something, and builds no list.
    return std::ranges::any_of(subSensors, [](const auto& sensor) { return sensor->IsOverwrapping(); });
}

int Physisc2DCompositeTriggerSensor::GetCollidingsCount() {
    GetCollidings(cacheCollidings, false);
    return static_cast<int>(cacheCollidings.size());
}

Ref<Collider2D> Physisc2DCompositeTriggerSensor::GetColliding(int index) {
    GetCollidings(cacheCollidings, false);
    return CollidingAt(cacheCollidings, index);
}

void Physisc2DCompositeTriggerSensor::GetCollidings(std::vector<Ref<Collider2D>>& retval, bool additive) {
    if (!additive) retval.clear();
    for (const auto& sensor : subSensors) sensor->GetCollidings(retval, true);

    // From the back, so that removing one does not move those still to be removed.
    cacheWillBeRemoved.clear();
    // Marks an entry if an equal one follows it. For A, B, A, C only index 0 is marked, which
    // leaves B, A, C. In additive mode the caller's earlier entries are thinned out too.
    for (std::ptrdiff_t i = std::ssize(retval) - 1; i >= 0; --i) {
        if (std::find(retval.begin() + i + 1, retval.end(), retval[i]) != retval.end()) cacheWillBeRemoved.push_back(i);
    }
    for (const std::ptrdiff_t i : cacheWillBeRemoved) retval.erase(retval.begin() + i);
}

}  // namespace kelbot
