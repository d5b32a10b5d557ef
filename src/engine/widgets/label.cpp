#include "engine/widgets/label.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kShrinkStep = 0.96f;

/// The first and the last line may lose the air above and below their letters.
bool Fits(const TextLayout& layout, Vector2 room, const TextLayout::Style& style) {
    const float air = (style.lineSpacing - 1) * style.fontSize;
    return !layout.CutsAWord() && layout.Size().x <= room.x + 0.5f && layout.Size().y - air <= room.y + 0.5f;
}

}  // namespace

ENGINE_ENUM(Label::Fit, Shrink, Overflow, Height, Width);

ENGINE_TYPE(Label, Graphic) {
    type.FIELD(text).FIELD(fontSize).FIELD(bold).FIELD(alignment).FIELD(lineSpacing);
    type.FIELD(wrap).FIELD(wrapWidth).FIELD(fit).FIELD(outline).FIELD(outlineColor);
}

ENGINE_SUBTYPE(RichLabel);

float Label::PreferredWidth() const {
    natural.Build(text, StyleAt(1), wrap && wrapWidth > 0 ? wrapWidth : Math::Infinity);
    return natural.Size().x;
}

float Label::PreferredHeight() const {
    wrapped.Build(text, StyleAt(1), LineWidth());
    return wrapped.Size().y;
}

const TextLayout& Label::ShownLayout() {
    const Vector2 room = LocalRect().Size();
    wrapped.Build(text, StyleAt(1), LineWidth());
    if (fit != Fit::Shrink || Fits(wrapped, room, StyleAt(1))) return wrapped;

    if (shrunkText != text || shrunkStyle != StyleAt(1) || shrunkRoom != room) {
        shrunkText = text;
        shrunkStyle = StyleAt(1);
        shrunkRoom = room;
        for (float scale = kShrinkStep; scale >= kSmallestScale; scale *= kShrinkStep) {
            shrunk.Build(text, StyleAt(scale), LineWidth());
            if (Fits(shrunk, room, StyleAt(scale))) break;
        }
    }
    return shrunk;
}

void Label::Arrange() {
    if (fit == Fit::Height) GetRectTransform().Resize({LocalRect().width, PreferredHeight()});
    if (fit == Fit::Width) GetRectTransform().Resize({PreferredWidth(), LocalRect().height});
}

void Label::Draw(DrawList& list, float opacity) {
    const TextLayout& layout = ShownLayout();
    const Rect area = LocalRect();
    const Color ink = FadedColor(opacity);
    if (outline > 0) {
        const Color edge = outlineColor.WithAlpha(outlineColor.a * ink.a);
        layout.ForEachGlyph(area, alignment, [&](const StyledCharacter& character, Vector2 pen, float size) {
            character.GetFont().Draw(list, character.code, pen, size, edge, outline * size);
        });
    }
    layout.ForEachGlyph(area, alignment, [&](const StyledCharacter& character, Vector2 pen, float size) {
        const Color own = character.color ? character.color->WithAlpha(character.color->a * ink.a) : ink;
        character.GetFont().Draw(list, character.code, pen, size, own);
    });
}

float Label::LineWidth() const {
    if (!wrap) return Math::Infinity;
    if (wrapWidth > 0) return wrapWidth;
    return fit == Fit::Width ? Math::Infinity : LocalRect().width;
}

}  // namespace engine
