#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/geometry.hpp"
#include "engine/widgets/alignment.hpp"

namespace engine {

class Font;

/// One character and the style that markup gave it.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    /// Times the text's own size.
    float scale = 1;
    std::optional<Color> color{};

    const Font& GetFont() const;
};

/// A text broken into lines. Markup is `<b>`, `<color=#RRGGBB>` and `<size=80%>`, each with its closing tag, and
/// `<br>`; anything else in angle brackets is shown as it is.
class TextLayout {
public:
    struct Style {
        float fontSize = 16;
        /// The height of a line, in ems.
        float lineSpacing = 1.3f;
        bool bold = false;
        bool markup = false;

        bool operator==(const Style&) const = default;
    };

    struct Line {
        /// Without the blanks and the line feed at its end.
        std::size_t begin = 0, end = 0;
        float width = 0;
        /// That of its largest character.
        float fontSize = 0;
    };

    /// Costs only a comparison when nothing differs from the last call. `width` may be infinite.
    void Build(std::string_view text, const Style& style, float width);

    Vector2 Size() const { return size; }
    std::span<const Line> Lines() const { return lines; }
    std::string TextOf(const Line& line) const;
    /// A word was too long for a line and had to be cut.
    bool CutsAWord() const { return cutsAWord; }

    /// Calls `visit(character, pen, fontSize)` for all that is visible. The pen is on the baseline, and y is up.
    template <class Visit>
    void ForEachGlyph(const Rect& area, Alignment alignment, Visit&& visit) const {
        const Vector2 before = SpareRoomBefore(alignment);
        float top = area.y + (area.height - size.y) * before.y + size.y;
        for (const Line& line : lines) {
            const float height = line.fontSize * style.lineSpacing;
            Vector2 pen(area.x + (area.width - line.width) * before.x, top - height / 2 - kMidline * line.fontSize);
            for (std::size_t i = line.begin; i < line.end; ++i) {
                if (IsVisible(i)) visit(characters[i], pen, characters[i].scale * style.fontSize);
                pen.x += Advance(i);
            }
            top -= height;
        }
    }

private:
    /// The middle of capitals and kanji above the baseline, in ems. It is put in the middle of the line.
    static constexpr float kMidline = 0.37f;

    bool IsVisible(std::size_t index) const;
    float Advance(std::size_t index) const;
    void BreakLines();
    /// Where the line after the one that starts at `begin` starts.
    std::size_t NextLineStart(std::size_t begin);
    void AddLine(std::size_t begin, std::size_t end);

    std::string text;
    Style style;
    float width = -1;

    std::vector<StyledCharacter> characters;
    std::vector<Line> lines;
    Vector2 size;
    bool cutsAWord = false;
};

}  // namespace engine
