#include "util/maths/mathf_util.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kelbot::MathfUtil {

float roundToGrid(float value, float gridSize, float offset) {
    return offset + gridSize * std::nearbyint((value - offset) / gridSize);
}

int roundToGrid(int value, int gridSize, int offset) {
    const auto distance = static_cast<float>(static_cast<double>(value) - offset);
    const int cell = SaturateToInt(std::nearbyint(distance / static_cast<float>(gridSize)));
    return SaturateToInt(offset + static_cast<double>(gridSize) * cell);
}

int SaturateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace kelbot::MathfUtil
