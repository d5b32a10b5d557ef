/*
 * Snaps a value by counting cells from the offset, rounding the count and scaling it back, so the
 * grid size must not be 0. With grid 4 and offset 1, 7 is 1.5 cells away, rounds to 2 and gives 9.
 */
#include "util/maths/mathf_util.hpp"

#include "util/prelude.hpp"

namespace kelbot::MathfUtil {

float roundToGrid(float value, float gridSize, float offset) {
    return offset + gridSize * Math::Round((value - offset) / gridSize);
}

int roundToGrid(int value, int gridSize, int offset) {
    // Subtracting in 64 bits keeps two distant ints from overflowing.
    const auto distance = static_cast<float>(std::int64_t{value} - offset);
    const std::int64_t cell = Math::RoundToInt(distance / static_cast<float>(gridSize));
    return static_cast<int>(offset + gridSize * cell);
}

}  // namespace kelbot::MathfUtil
