#pragma once

namespace kelbot::BoolUtil {

/// Consumes a one-shot flag: true once, then false until it is set again.
constexpr bool Trigger(bool& value) {
    const bool wasSet = value;
    value = false;
    return wasSet;
}

constexpr int ToInt01(bool value) { return value ? 1 : 0; }
constexpr float ToFloat01(bool value) { return value ? 1.0f : 0.0f; }
constexpr int ToIntMinus1Plus1(bool value) { return value ? 1 : -1; }
constexpr float ToFloatMinus1Plus1(bool value) { return value ? 1.0f : -1.0f; }

}  // namespace kelbot::BoolUtil
