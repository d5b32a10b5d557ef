#include "engine/widgets/image.hpp"

#include <array>

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

/// The part of `area` that a straight fill shows.
Rect FilledPart(const Rect& area, Image::Fill fill, float amount) {
    const bool across = fill == Image::Fill::Right || fill == Image::Fill::Left;
    const Vector2 size = area.Size() * (across ? Vector2(amount, 1) : Vector2(1, amount));
    const bool fromMax = fill == Image::Fill::Left || fill == Image::Fill::Down;
    return {fromMax ? area.Max() - size : area.Min(), size};
}

/// A sector from twelve o'clock that reaches past the corners of `area`.
void AddSector(DrawList& list, const Rect& area, float degrees) {
    constexpr int kSlices = 4;
    constexpr std::array<std::uint32_t, 3 * kSlices> triangles{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    std::array<Vertex, kSlices + 2> corners{Vertex{area.Center()}};
    for (int i = 0; i <= kSlices; ++i) {
        corners[i + 1].position = area.Center() + Vector2(0, area.Size().Length()).Rotated(degrees * i / kSlices);
    }
    list.AddTriangles(nullptr, corners, triangles);
}

}  // namespace

ENGINE_ENUM(Image::Fill, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

ENGINE_TYPE(Image, Graphic) {
    type.FIELD(sprite).FIELD(keepAspect).FIELD(tiled).FIELD(spriteScale).FIELD(fill);
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

ENGINE_TYPE(RawImage, Graphic) { type.FIELD(texture).FIELD(uvRect); }

void Image::Draw(DrawList& list, float opacity) {
    const Rect area = PictureRect();
    const Color tint = FadedColor(opacity);
    if (fill == Fill::None || fillAmount >= 1) return DrawPicture(list, area, tint);
    if (!(fillAmount > 0)) return;

    if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
        list.BeginMask();
        AddSector(list, area, fillAmount * (fill == Fill::Clockwise ? -360 : 360));
        list.UseMask();
        DrawPicture(list, area, tint);
        list.EndMask();
    } else {
        list.PushClip(FilledPart(area, fill, fillAmount));
        DrawPicture(list, area, tint);
        list.PopClip();
    }
}

Rect Image::PictureRect() const {
    const Rect area = LocalRect();
    if (!keepAspect || !sprite) return area;
    const Vector2 ratio = area.Size() / sprite->Size();
    return Rect::FromCenter(area.Center(), sprite->Size() * std::min(ratio.x, ratio.y));
}

void Image::DrawPicture(DrawList& list, const Rect& area, const Color& tint) const {
    if (!sprite) return list.AddQuad(nullptr, area, tint);
    const SpriteBorder& border = sprite->Border();
    const bool sliced = !keepAspect && border.left + border.top + border.right + border.bottom > 0;
    const SpriteDrawMode mode = tiled    ? SpriteDrawMode::Tiled
                                : sliced ? SpriteDrawMode::Sliced
                                         : SpriteDrawMode::Simple;
    sprite->Draw(list, area, tint, mode, spriteScale * Sprite::kDefaultPixelsPerUnit / sprite->PixelsPerUnit());
}

void RawImage::Draw(DrawList& list, float opacity) {
    list.AddQuad(texture.Get(), LocalRect(), uvRect, FadedColor(opacity));
}

}  // namespace engine
