/*
 * Checks how text breaks into lines, how markup changes its glyphs and how a label measures and
 * shrinks itself. The first test builds a TextLayout directly, the others go through labels in a
 * loaded tree. The expected sizes rest on a kana being as wide as the font size.
 */
#include "engine/widgets/label.hpp"
#include "support/widget_test.hpp"

using namespace engine;

namespace {

class Text : public WidgetTest {
protected:
    /// The lines, with "|" between them. At this size a kana is 10 wide.
    static std::string Wrapped(std::string_view text, float width) {
        TextLayout layout;
        layout.Build(text, {.fontSize = 10, .markup = true}, width);
        std::string lines;
        for (const TextLayout::Line& line : layout.Lines()) lines += "|" + layout.TextOf(line);
        // Drops the leading separator. No lines at all and a single empty line both come out as
        // "".
        return lines.erase(0, 1);
    }
};

TEST_F(Text, BreaksLinesByTheRulesOfBothLanguages) {
    // Neither 。, 」 nor a small ャ may begin a line, and 「 may not end one, so a neighbour moves
    // down with it. A line takes at least one character even at width 0, and unreadable tags stay
    // as text.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"sweep the dusty floor", 60, "sweep the|dusty floor"},
        {"one\n\ntwo  \r\nthree", 500, "one||two|three"},
        {"go to stage 1-2", 65, "go to stage|1-2"},
        {"あいうえおかき", 30, "あいう|えおか|き"},
        {"あいう。えお", 30, "あい|う。え|お"},
        {"あいキャンプ", 30, "あい|キャン|プ"},
        {"あい「うえ」", 30, "あい|「う|え」"},
        {"あいDodazだ", 40, "あい|Dodaz|だ"},
        {"ab", 0, "a|b"},
        {"<b>a</b><br><color=#f00>b</color> 1<2 <x> <size=z>", 500, "a|b 1<2 <x> <size=z>"},
        {"", 10, ""},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines);
}

TEST_F(Text, MarkupNestsAndOnlyARichLabelReadsIt) {
    LoadWidgets(R"(
- {name: Rich, components: [RichLabel: {text: "<color=#ff0000>a<size=50%><color=#0000ff>b</color></size>c</color>d"}]}
- {name: Plain, components: [Label: {text: "<b>a</b>"}]})");
    std::vector<std::pair<std::optional<Color>, float>> glyphs;
    Get<Label>("Rich").ShownLayout().ForEachGlyph({}, Alignment::Left, [&](const auto& character, Vector2, float size) {
        glyphs.emplace_back(character.color, size);
    });
    // Half of 40 is 20; each closing tag brings back what held outside it.
    EXPECT_EQ(glyphs, (decltype(glyphs){{Color::Red, 40}, {Color::Blue, 20}, {Color::Red, 40}, {std::nullopt, 40}}));

    const TextLayout& plain = Get<Label>("Plain").ShownLayout();
    EXPECT_EQ(plain.TextOf(plain.Lines()[0]), "<b>a</b>");
}

TEST_F(Text, PreferredSizesFollowTheTextAtOnceAndALongTextShrinksToFit) {
    LoadWidgets(
        "- {name: Label, components: [RectTransform: {size: [100, 30]}, Label: {fontSize: 20, lineSpacing: 1}]}");
    Label& label = Get<Label>("Label");
    label.text = "あいうえおかきく";
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 160);
    // Five kana fit into 100, so eight take two lines of 20. Two lines fit the height of 30 at
    // size 15.
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 40);
    EXPECT_LE(label.ShownLayout().Size().y, 30.5f);
    EXPECT_GT(label.ShownLayout().Size().y, 27);

    label.wrapWidth = 60;
    label.fit = Label::Fit::Height;
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 60);
    Frames();
    // At 60 wide three kana fit, which makes three lines of 20.
    EXPECT_FLOAT_EQ(label.LocalRect().height, 60);
}

}  // namespace
