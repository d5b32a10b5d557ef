#pragma once

#include "engine/base/vector.hpp"

namespace engine {

/// Where a text or a row of widgets sits in a larger rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The shares of the spare room that lie to the left of it and below it.
constexpr Vector2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * (index % 3), 1 - 0.5f * (index / 3)};
}

}  // namespace engine
