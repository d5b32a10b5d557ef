#pragma once

#include "util/prelude.hpp"

namespace kelbot {

/// Names for the special vectors.
enum class Vector2Cases { Up, Down, Right, Left, Zero, One, PositiveInfinity, NegativeInfinity, Other };

namespace Vector2CasesUtil {

/// Throws for `Other`.
Vector2 ToVector2(Vector2Cases cases);

/// Approximate, by the difference of the two; so no vector ever is one of the infinite cases.
inline bool Is(Vector2 v, Vector2Cases cases) { return v == ToVector2(cases); }
inline bool Is(Vector2Cases cases, Vector2 v) { return Is(v, cases); }

Vector2Cases ToCases(Vector2 v);
/// One of the four directions, or `Other`.
Vector2Cases ToCases4Way(Vector2 v);

}  // namespace Vector2CasesUtil
}  // namespace kelbot
