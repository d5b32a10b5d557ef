#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.hpp"

namespace engine {

/// What the `data-` attributes on the root element of an SVG file say about its sprite.
struct DrawingHeader {
    /// Throws a `ContentError` for a faulty or unknown attribute.
    static DrawingHeader Read(const std::string& file);
    static DrawingHeader Parse(const std::string& text, const std::string& file);

    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    std::optional<Vector2> pivot;  ///< In pixels from the top left.
    SpriteBorder border;
    bool repeats = false;
};

}  // namespace engine
