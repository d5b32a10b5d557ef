#pragma once

#include <string>

#include "engine/render/texture.hpp"

namespace engine {

class DrawList;

/// How a sprite fills an area of another size than its own.
enum class SpriteDrawMode {
    Simple,  ///< Stretches it whole.
    Sliced,  ///< Keeps the borders' width and stretches what is between them.
    Tiled,   ///< Keeps the borders' width and repeats what is between them.
};

/// In pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A region of a texture with a pivot and a scale.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// `region` is in pixels from the bottom left; `pivot` runs from (0, 0) to (1, 1) across the region.
    Sprite(Asset<Texture> texture, Rect region, Vector2 pivot, float pixelsPerUnit, SpriteBorder border = {});
    /// The whole texture, with the pivot at its centre.
    explicit Sprite(const Asset<Texture>& texture, float pixelsPerUnit = kDefaultPixelsPerUnit);

    /// That of its texture.
    const std::string& Name() const { return texture->Name(); }
    const Asset<Texture>& GetTexture() const { return texture; }
    const Rect& Region() const { return region; }
    /// The region in texture coordinates.
    const Rect& Uv() const { return uv; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const SpriteBorder& Border() const { return border; }

    /// In units.
    Vector2 Size() const { return region.Size() / pixelsPerUnit; }
    /// The area it covers round its pivot, at its own size or at another.
    const Rect& Area() const { return area; }
    Rect Area(Vector2 size) const { return {-pivot * size, size}; }

    void Draw(DrawList& list, const Rect& area, const Color& color) const;
    /// `pixelSize` is what one pixel of a border or a repeat measures in `area`.
    void Draw(DrawList& list, const Rect& area, const Color& color, SpriteDrawMode mode, float pixelSize) const;

private:
    Asset<Texture> texture;
    Rect region;
    Vector2 pivot;
    float pixelsPerUnit;
    SpriteBorder border;
    /// Worked out once, as a sprite never changes and is drawn again every frame.
    Rect area;
    Rect uv;
};

}  // namespace engine
