#pragma once

#include "util/prelude.hpp"

namespace engine {
class Sprite;
}

/// Shows sprites on development panels.
namespace kelbot::SpriteGUIUtil {

/// Cells of `size` from `offset` within the rectangle on; the first is `whiteColor`. Throws for an empty cell size.
void DrawCheckerboardPattern(const Rect& position, Vector2 size, Vector2 offset, Color whiteColor = Color::White,
                             Color blackColor = Color::Black);

/// The sprite in its own proportions over a checkerboard; with no sprite, only the checkerboard.
void DrawSpritePreview(const Rect& position, const Sprite* sprite);

}  // namespace kelbot::SpriteGUIUtil
