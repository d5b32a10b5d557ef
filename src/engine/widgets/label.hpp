#pragma once

#include "engine/widgets/graphic.hpp"
#include "engine/widgets/layout_controller.hpp"
#include "engine/widgets/text_layout.hpp"

namespace engine {

/// Plain text in a rectangle. Unlike other graphics it lets pointers through unless told otherwise.
class Label : public Graphic, public ILayoutController {
public:
    /// What gives way when the text and the rectangle differ in size.
    enum class Fit {
        /// A text that is too large is set smaller, down to half its size.
        Shrink,
        Overflow,
        /// The rectangle takes the text's height.
        Height,
        /// The rectangle takes the text's width.
        Width,
    };

    static void Describe(Type<Label>& type);

    Label() { hitTestable = false; }

    std::string text;
    float fontSize = 40;
    bool bold = false;
    Alignment alignment = Alignment::Center;
    /// The height of a line, in ems.
    float lineSpacing = 1.3f;
    bool wrap = true;
    /// Above 0, lines wrap at this width whatever the rectangle's.
    float wrapWidth = 0;
    Fit fit = Fit::Shrink;
    /// In ems.
    float outline = 0;
    Color outlineColor = Color::Black;

    /// That of the longest line at full size, wrapped only by `wrapWidth`. Valid as soon as the text is set.
    float PreferredWidth() const;
    /// At full size, wrapped as it would be drawn.
    float PreferredHeight() const;
    /// The lines as they are drawn.
    const TextLayout& ShownLayout();

    void Arrange() override;
    void Draw(DrawList& list, float opacity) override;

protected:
    bool markup = false;

private:
    TextLayout::Style StyleAt(float scale) const { return {fontSize * scale, lineSpacing, bold, markup}; }
    float LineWidth() const;

    mutable TextLayout natural, wrapped;
    TextLayout shrunk;
    /// What `shrunk` was found for.
    std::string shrunkText;
    TextLayout::Style shrunkStyle;
    Vector2 shrunkRoom;
};

/// A label that reads markup: see `TextLayout`.
class RichLabel : public Label {
public:
    RichLabel() { markup = true; }
};

}  // namespace engine
