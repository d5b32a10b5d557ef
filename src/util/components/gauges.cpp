/*
 * Registers the gauge types and writes their two stored numbers. A change hook runs only when the
 * value differs, and by then already reads the new one.
 */
#include "util/components/gauges.hpp"

namespace kelbot {

ENGINE_TYPE(GaugeBase, Component) { type.FIELD(_current).FIELD(_max); }
ENGINE_SUBTYPE(FloatGauge);
ENGINE_SUBTYPE(IntGauge);

void GaugeBase::SetCurrent(float current) {
    if (std::exchange(_current, current) != current) OnGaugeCurrentChanged();
}

void GaugeBase::SetMax(float max) {
    if (std::exchange(_max, max) != max) OnGaugeMaxChanged();
}

void GaugeBase::SetFactor(float factor) {
    if (factor != Factor()) SetCurrent(_max * factor);
}

}  // namespace kelbot
