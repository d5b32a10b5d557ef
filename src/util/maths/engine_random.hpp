#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// A source of random numbers.
class IRandom {
public:
    virtual ~IRandom() = default;

    /// `max` is excluded.
    virtual int RangeInteger(int min, int max) = 0;
    /// 0..1, both ends included.
    virtual float ValueFloat() = 0;
    /// Both ends included.
    virtual float RangeFloat(float min, float max) = 0;
};

/// Draws from the engine's one shared generator.
class EngineRandom : public IRandom {
public:
    static EngineRandom& Instance() {
        static EngineRandom shared;
        return shared;
    }

    int RangeInteger(int min, int max) override { return Random::Range(min, max); }
    float ValueFloat() override { return Random::Value(); }
    float RangeFloat(float min, float max) override { return Random::Range(min, max); }

    Vector2 InsideUnitCircle() { return Random::InsideUnitCircle(); }
    Vector3 OnUnitSphere() { return Random::OnUnitSphere(); }
    Vector3 InsideUnitSphere() { return Random::InsideUnitSphere(); }
    Quaternion RotationUniform() { return Random::Rotation(); }
};

}  // namespace kelbot
