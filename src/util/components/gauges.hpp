#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// An amount out of a maximum. Nothing clamps it.
class GaugeBase : public Component {
public:
    static constexpr float GAUGE_MAX = 100;

    static void Describe(Type<GaugeBase>& type);

    float Current() const { return _current; }
    float Max() const { return _max; }
    float Factor() const { return _current / _max; }
    /// What is missing to the maximum.
    float Delta() const { return _max - _current; }

    void SetCurrent(float current);
    void SetMax(float max);
    void SetFactor(float factor);
    void SetDelta(float delta) { SetCurrent(_max - delta); }

protected:
    virtual void OnGaugeCurrentChanged() {}
    virtual void OnGaugeMaxChanged() {}

private:
    float _current = 1;
    float _max = 2;
};

class FloatGauge : public GaugeBase {};

/// For amounts that are whole by convention; it stores floats too.
class IntGauge : public GaugeBase {};

}  // namespace kelbot
