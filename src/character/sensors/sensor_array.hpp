/*
 * Pairs names with sensors in a list whose positions serve as ids. Lookups by id go through one
 * checked accessor that throws for an id CanCommand rejects, so a caller can ask first.
 */
#pragma once

#include "character/sensors/physics_2d_sensor_base.hpp"

namespace kelbot {

struct SensorArrayElement {
    static void Describe(Type<SensorArrayElement>& type);

    std::string sensorName;
    Ref<Physics2DSensorBase> sensor;
};

/// Named sensors, which a behaviour graph addresses by their place in the list.
class SensorArray {
public:
    static void Describe(Type<SensorArray>& type);

    int Count() const { return static_cast<int>(elements.size()); }
    bool CanCommand(int id) const { return id >= 0 && id < Count(); }
    const std::string& GetSensorName(int id) const { return At(id).sensorName; }
    Ref<Physics2DSensorBase> GetSensor(int id) const { return At(id).sensor; }
    const std::vector<std::string>& SensorNames() const;

    std::vector<SensorArrayElement> elements;

private:
    const SensorArrayElement& At(int id) const;
    void ForgetNames() { _sensorNames.clear(); }

    // Mutable because the const SensorNames fills it on demand. It is cleared after a load, so
    // that names gathered from earlier elements are not served.
    mutable std::vector<std::string> _sensorNames;
};

}  // namespace kelbot
