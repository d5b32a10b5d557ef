#pragma once

namespace kelbot::MathfUtil {

/// The nearest point of a grid through `offset`. Exact halves go to the even multiple.
float roundToGrid(float value, float gridSize, float offset = 0);
int roundToGrid(int value, int gridSize, int offset = 0);

inline void RoundToGrid(float& value, float gridSize, float offset = 0) {
    value = roundToGrid(value, gridSize, offset);
}
inline void RoundToGrid(int& value, int gridSize, int offset = 0) { value = roundToGrid(value, gridSize, offset); }

constexpr int SignNoZero(float value, bool zeroIsPlus) {
    if (value > 0) return 1;
    if (value < 0) return -1;
    return zeroIsPlus ? 1 : -1;
}

}  // namespace kelbot::MathfUtil
