#pragma once

namespace kelbot {

/// The way a character looks, and the direction of a turn or a move.
enum class Face { Left = 0, Right = 1 };

/// Where a character's model is in its turn. A turn is complete in `Left` and `Right`.
enum class TurningState { Left = 0, TurningToLeft = 1, Right = 2, TurningToRight = 3 };

}  // namespace kelbot
