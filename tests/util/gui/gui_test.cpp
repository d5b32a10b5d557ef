/*
 * Shows panel helpers in a running widget test and works them by tapping their controls. Each
 * panel function captures the test's variables by reference and writes its result back, so a tap
 * shows up in them and a change made between taps applies to the next drawing.
 */
#include "support/widget_test.hpp"
#include "util/gui/gui_content_util.hpp"
#include "util/gui/gui_ex.hpp"
#include "util/gui/gui_layout_ex.hpp"
#include "util/gui/gui_layout_options_builder.hpp"
#include "util/gui/rich_text_util.hpp"

using namespace kelbot;

namespace {

using PanelHelpers = WidgetTest;

TEST_F(PanelHelpers, TheSelectionRowPagesWithinItsList) {
    const auto contents = GUIContentUtil::ToGUIContents(Split("a b c d e f g h i j", ' '));
    // Ten entries in a row of four allow 6 as the last offset, so the first tap on ">" changes
    // nothing.
    int selected = 0, offset = 6, count = 4;
    ShowPanel([&] {
        selected =
            GUIEx::ScrollableSelectionGrid({0, 0, 784, 40}, selected, offset, contents, count, Panel::Skin().button);
    });
    TapControl(">");
    EXPECT_EQ(offset, 6);
    TapControl("<");
    // The offset is now 5, so g comes second after f. The top row of the panel lies at 1080 - 40 =
    // 1040, counted from the bottom.
    EXPECT_THAT(Control("g"), IsAt(Rect(292, 1040, 100, 40)));
    TapControl("g");
    // A second tap on the chosen entry must not clear the choice.
    TapControl("g");
    EXPECT_EQ(std::pair(selected, offset), std::pair(6, 5));

    count = 12;
    TapControl(">");
    // Ten entries less a row of twelve would give -2, so the offset has to stop at 0.
    EXPECT_EQ(offset, 0) << "a list shorter than the row";
}

TEST_F(PanelHelpers, TheTwoChoiceGridKnowsWhichSideIsTrue) {
    bool value = true, trueIsLeft = true;
    ShowPanel([&] { value = GUILayoutEx::BinarySelectionGrid(value, "left", "right", trueIsLeft); });
    EXPECT_TRUE(value);
    TapControl("right");
    EXPECT_FALSE(value);
    trueIsLeft = false;
    // The same side now means true, since the flag was turned round.
    TapControl("right");
    EXPECT_TRUE(value);
}

TEST_F(PanelHelpers, TheSteppingSliderStopsAtItsLimits) {
    float value = 1;
    ShowPanel([&] { value = GUILayoutEx::StepButtonAndRepeatButtonSlider(value, 0.5f, 1, 0.1f, "{0:0.00}"); });
    TapControl(">");
    EXPECT_EQ(value, 1);
    TapControl("<");
    EXPECT_TRUE(Panel::FindOnScreen("0.90"));
    // Holding the button repeats the step. Ten frames are more than the four steps from 0.9 down
    // to 0.5, so the limit has to hold.
    Press(Control("<<").Center());
    Frames(10);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(PanelHelpers, CenteringPutsABoxInTheMiddleOfTheScreen) {
    const auto screen =
        GUILayoutOptionsBuilder(4).Width(1920).Height(1080).ExpandWidth(true).ExpandHeight(true).Build();
    ShowPanel([&] {
        GUILayoutEx::BeginCentering(screen);
        PanelLayout::Box(RichTextUtil::Color("#FF0000", RichTextUtil::Bold("x")));
        GUILayoutEx::EndCentering();
    });
    // The control is found by its raw text, markup included.
    EXPECT_LT(Vector2::Distance(Control("<color=#FF0000><b>x</b></color>").Center(), {960, 540}), 0.01f);
}

}  // namespace
