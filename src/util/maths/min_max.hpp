#pragma once

#include "util/maths/between_util.hpp"
#include "util/maths/engine_random.hpp"

namespace kelbot {

/// Two bounds, written `{min: 1, max: 3}`. Nothing keeps them in order.
template <class T>
struct MinMaxBase {
    static void Describe(Type<MinMaxBase>& type) { type.FIELD(min).FIELD(max); }

    constexpr MinMaxBase() = default;
    constexpr MinMaxBase(T min, T max) : min(min), max(max) {}

    // The suffix says whether the minimum, then the maximum, is Included or Excluded.
    constexpr bool IsBetweenII(T value) const { return BetweenUtil::IsBetweenII(value, min, max); }
    constexpr bool IsBetweenIE(T value) const { return BetweenUtil::IsBetweenIE(value, min, max); }
    constexpr bool IsBetweenEI(T value) const { return BetweenUtil::IsBetweenEI(value, min, max); }
    constexpr bool IsBetweenEE(T value) const { return BetweenUtil::IsBetweenEE(value, min, max); }

    constexpr float Clamp(T value) const { return static_cast<float>(Math::Clamp(value, min, max)); }

    bool operator==(const MinMaxBase&) const = default;

    T min = 0;
    T max = 0;
};

struct MinMax : MinMaxBase<float> {
    using MinMaxBase::MinMaxBase;

    float RandomValue(IRandom& random = EngineRandom::Instance()) const { return random.RangeFloat(min, max); }
};

struct MinMaxInt : MinMaxBase<int> {
    using MinMaxBase::MinMaxBase;
};

}  // namespace kelbot
