/*
 * Draws a checkerboard out of tinted rectangles and previews a sprite on top of one. The preview
 * first settles its area, then paints the pattern, then the sprite, as the reverse order would
 * cover the sprite.
 */
#include "util/gui/sprite_gui_util.hpp"

#include "engine/panels/panel.hpp"
#include "engine/render/sprite.hpp"

namespace kelbot {
namespace {

constexpr Vector2 kPreviewCell{8, 8};

}  // namespace

void SpriteGUIUtil::DrawCheckerboardPattern(const Rect& position, Vector2 size, Vector2 offset, Color whiteColor,
                                            Color blackColor) {
    // The negated form also refuses NaN, which a test for `<= 0` would let through.
    if (!(size.x > 0 && size.y > 0)) throw ArgumentError("size", "Must be above 0");
    const Panel::SettingsScope restoreColor;
    // The count may be fractional: a width of 20 with cells of 8 gives 2.5, so three columns are
    // drawn and the last is cut to 4 by the `Min` below.
    const Vector2 cells = (position.Size() - offset) / size;
    for (int column = 0; column < cells.x; ++column) {
        for (int row = 0; row < cells.y; ++row) {
            const Vector2 corner = position.Min() + offset + size * Vector2(column, row);
            Panel::Current().color = (column + row) % 2 == 0 ? whiteColor : blackColor;
            Panel::DrawTexture(Rect::FromMinMax(corner, Vector2::Min(corner + size, position.Max())), nullptr);
        }
    }
}

void SpriteGUIUtil::DrawSpritePreview(const Rect& position, const Sprite* sprite) {
    Rect area = position;
    if (sprite) {
        // The smaller ratio makes both sides fit: a 32 by 16 region in a 64 by 64 area has ratios
        // 2 and 4, so it is drawn 64 by 32.
        const Vector2 ratio = position.Size() / sprite->Region().Size();
        area = Rect::FromCenter(position.Center(), sprite->Region().Size() * std::min(ratio.x, ratio.y));
    }
    DrawCheckerboardPattern(area, kPreviewCell, Vector2::Zero, Color::White, Color::Gray);
    if (sprite) Panel::DrawTexture(area, sprite->GetTexture().Get(), sprite->Uv());
}

}  // namespace kelbot
