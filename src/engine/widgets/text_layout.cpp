/*
 * Turns UTF-8 text into styled characters and breaks those into measured lines. `Build` runs the
 * two stages separately: characters are read again only when the text, its boldness or its markup
 * setting changes, while a new width or font size only breaks the lines again. That works because
 * characters store a scale, not a final size.
 */
#include "engine/widgets/text_layout.hpp"

#include <algorithm>
#include <charconv>

#include "engine/base/text.hpp"
#include "engine/render/font.hpp"
#include "engine/widgets/line_breaking.hpp"

namespace engine {

namespace {

/// So that a text set in exactly its own measured width does not wrap.
constexpr float kWidthTolerance = 0.01f;

/// Follows the tags of a text, and appends its characters in the style that is open.
class MarkupReader {
public:
    // A bold base style counts as one open level, so a `<b>` pair inside it ends in bold again.
    MarkupReader(bool bold, std::vector<StyledCharacter>& output) : boldDepth(bold), output(output) {}

    void Read(std::u32string_view text, bool markup) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::size_t close = markup && text[i] == U'<' ? text.find(U'>', i) : text.npos;
            // When the tag is refused, only the `<` is appended and reading goes on behind it. In
            // `a < b <b>` the first try is ` b <b`, which fails, and the real tag is still found.
            if (close != text.npos && ApplyTag(EncodeUtf8(text.substr(i + 1, close - i - 1)))) {
                i = close;
            } else if (text[i] != U'\r') {
                Append(text[i]);
            }
        }
    }

private:
    void Append(char32_t code) {
        output.push_back({code == U'\t' ? U' ' : code, boldDepth > 0, scales.empty() ? 1 : scales.back(),
                          colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    // False means that the text was no tag and is to be shown. A color or size that cannot be
    // parsed counts as that too.
    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with("color=")) return OpenColor(tag.substr(tag.find('=') + 1));
        if (tag.starts_with("size=")) return OpenSize(tag.substr(tag.find('=') + 1));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag == "br") {
            Append(U'\n');
        } else if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            boldDepth = std::max(boldDepth - 1, 0);
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view code) {
        const std::optional<Color> color = Color::Parse(code);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        int percent = 0;
        const char* end = value.data() + value.size();
        const char* rest = std::from_chars(value.data(), end, percent).ptr;
        // `80%` leaves exactly `%` unread; `80` and `80px` are refused. When no number can be
        // read, `percent` stays 0 and is refused as well.
        if (percent <= 0 || std::string_view(rest, end) != "%") return false;
        // The innermost size replaces the outer one and is not multiplied by it.
        scales.push_back(percent / 100.f);
        return true;
    }

    template <class Stack>
    static bool Close(Stack& stack) {
        // A closing tag with nothing open is swallowed without effect.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    int boldDepth;
    std::vector<Color> colors;
    std::vector<float> scales;
    std::vector<StyledCharacter>& output;
};

}  // namespace

const Font& StyledCharacter::GetFont() const { return bold ? Font::Bold() : Font::Regular(); }

void TextLayout::Build(std::string_view newText, const Style& newStyle, float newWidth) {
    // Compared before `style` is overwritten below, since both tests need the old one.
    const bool sameCharacters = text == newText && style.bold == newStyle.bold && style.markup == newStyle.markup;
    if (sameCharacters && style == newStyle && width == newWidth) return;
    style = newStyle;
    width = newWidth;
    if (!sameCharacters) {
        text = newText;
        characters.clear();
        MarkupReader(style.bold, characters).Read(DecodeUtf8(text), style.markup);
    }
    BreakLines();
}

std::string TextLayout::TextOf(const Line& line) const {
    std::u32string codes;
    for (std::size_t i = line.begin; i < line.end; ++i) codes += characters[i].code;
    return EncodeUtf8(codes);
}

bool TextLayout::IsVisible(std::size_t index) const { return !IsBlank(characters[index].code); }

float TextLayout::Advance(std::size_t index) const {
    const StyledCharacter& character = characters[index];
    return character.GetFont().Advance(character.code) * character.scale * style.fontSize;
}

void TextLayout::BreakLines() {
    lines.clear();
    size = {};
    cutsAWord = false;
    for (std::size_t begin = 0; begin < characters.size();) {
        const std::size_t next = NextLineStart(begin);
        AddLine(begin, next);
        begin = next;
    }
}

// The result is greater than `begin` on every path, which is what lets the loop in `BreakLines`
// end.
std::size_t TextLayout::NextLineStart(std::size_t begin) {
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        // The line feed belongs to the line it ends, so one at the very end of the text adds no
        // empty line.
        if (characters[i].code == U'\n') return i + 1;
        used += Advance(i);
        // The first character is taken even if it alone is wider than the line.
        if (i == begin) continue;
        if (CanBreakBetween(characters[i - 1].code, characters[i].code)) lastBreak = i;
        // Blanks may run past the width, because `AddLine` trims them from the end. With
        // characters 10 wide and a width of 50, `abc defg` overflows at `e`; if a break is allowed
        // before `d`, the next line starts there.
        if (used > width + kWidthTolerance && IsVisible(i)) {
            if (lastBreak > begin) return lastBreak;
            cutsAWord = true;
            return i;
        }
    }
    return characters.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    // Starting from the first character's size gives a line that holds only a line feed its
    // height.
    Line line{begin, end, 0, characters[begin].scale * style.fontSize};
    while (line.end > begin && (!IsVisible(line.end - 1) || characters[line.end - 1].code == U'\n')) --line.end;
    for (std::size_t i = begin; i < line.end; ++i) {
        line.width += Advance(i);
        line.fontSize = std::max(line.fontSize, characters[i].scale * style.fontSize);
    }
    // The height grows by each line's largest font size times the spacing: 16 at 1.3 adds 20.8.
    size = {std::max(size.x, line.width), size.y + line.fontSize * style.lineSpacing};
    lines.push_back(line);
}

}  // namespace engine
