/*
 * Looks up sensors by position with a bounds check, and gathers their names on first request.
 */
#include "character/sensors/sensor_array.hpp"

namespace kelbot {

ENGINE_TYPE(SensorArrayElement) { type.FIELD(sensorName).FIELD(sensor); }
ENGINE_TYPE(SensorArray) { type.FIELD(elements).AfterLoad(&SensorArray::ForgetNames); }

const SensorArrayElement& SensorArray::At(int id) const {
    if (!CanCommand(id)) throw RangeError(Format("there is no sensor with id {0}", id));
    return elements[id];
}

const std::vector<std::string>& SensorArray::SensorNames() const {
    // Emptiness doubles as the sign that nothing is gathered yet; with no elements the loop adds
    // nothing.
    if (_sensorNames.empty()) {
        for (const SensorArrayElement& element : elements) _sensorNames.push_back(element.sensorName);
    }
    return _sensorNames;
}

}  // namespace kelbot
