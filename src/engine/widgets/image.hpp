#pragma once

#include "engine/widgets/graphic.hpp"

namespace engine {

class Sprite;
class Texture;

/// A sprite over the rectangle, or plain colour without one. A sprite with borders is sliced.
class Image : public Graphic {
public:
    /// The way in which the shown part grows. The round ones start at twelve o'clock.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

    static void Describe(Type<Image>& type);

    Asset<Sprite> sprite;
    /// Shrinks it to the sprite's shape, about the middle.
    bool keepAspect = false;
    /// Repeats the sprite at its own size.
    bool tiled = false;
    /// The size of a sliced sprite's borders, or of a tile.
    float spriteScale = 1;
    Fill fill = Fill::None;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Math::Clamp01(amount); }

    void Draw(DrawList& list, float opacity) override;

private:
    Rect PictureRect() const;
    void DrawPicture(DrawList& list, const Rect& area, const Color& tint) const;

    float fillAmount = 1;
};

/// Part of a texture over the rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Asset<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(DrawList& list, float opacity) override;
};

}  // namespace engine
